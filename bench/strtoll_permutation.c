/* What a permutation's validator written in C would do: read the whole
   file into memory, take n and then n integers with strtoll, each followed
   by its blank (a line end after the last), and check with a bitmap that
   they are 1..n, each once.

       strtoll_permutation <file>     exit 0 valid, 2 invalid */
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "whole_file.h"

int main(int argc, char** argv) {
    if (argc != 2) return 5;
    long size = 0;
    char* bytes = readWholeFile(argv[1], &size);
    if (bytes == NULL) return 5;
    char* p = bytes;
    char* after;
    errno = 0;
    long long n = strtoll(p, &after, 10);
    if (errno != 0 || n < 1 || n > 10000000 || *after != '\n') return 2;
    p = after + 1;
    long long* values = malloc((size_t)n * sizeof *values);
    uint64_t* seen = calloc((size_t)n / 64 + 1, sizeof *seen);
    if (values == NULL || seen == NULL) return 5;
    for (long long i = 0; i < n; ++i) {
        if (*p < '1' || *p > '9') return 2;
        long long value = strtoll(p, &after, 10);
        if (errno != 0 || value > n || *after != (i + 1 < n ? ' ' : '\n')) return 2;
        if (seen[value / 64] >> (value % 64) & 1) return 2;
        seen[value / 64] |= (uint64_t)1 << (value % 64);
        values[i] = value;
        p = after + 1;
    }
    if (p != bytes + size) return 2;
    free(values);
    free(seen);
    free(bytes);
    return 0;
}
