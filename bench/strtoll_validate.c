/* What a validator written in C would do with the benchmark's integers: read
   the whole file into memory, then take lines of two integers 0..10^9 with
   strtoll, checking the blank and the line end after each.

       strtoll_validate <file>     exit 0 valid, 2 invalid */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

#include "whole_file.h"

int main(int argc, char** argv) {
    if (argc != 2) return 5;
    long size = 0;
    char* bytes = readWholeFile(argv[1], &size);
    if (bytes == NULL) return 5;
    char* p = bytes;
    char* end = bytes + size;
    while (p != end) {
        for (int i = 0; i < 2; ++i) {
            if (*p < '0' || *p > '9') return 2;
            char* after;
            errno = 0;
            long long value = strtoll(p, &after, 10);
            if (errno != 0 || value > 1000000000 || (*p == '0' && after - p > 1)) return 2;
            if (*after != (i == 0 ? ' ' : '\n')) return 2;
            p = after + 1;
        }
    }
    free(bytes);
    return 0;
}
