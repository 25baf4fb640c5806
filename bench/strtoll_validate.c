/* What a validator written in C would do with the benchmark's integers: read
   the whole file into memory, then take lines of two integers 0..10^9 with
   strtoll, checking the blank and the line end after each.

       strtoll_validate <file>     exit 0 valid, 2 invalid */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 2) return 5;
    FILE* file = fopen(argv[1], "rb");
    if (file == NULL) return 5;
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)size + 1);
    if (bytes == NULL || fread(bytes, 1, (size_t)size, file) != (size_t)size) return 5;
    bytes[size] = 0;
    fclose(file);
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
