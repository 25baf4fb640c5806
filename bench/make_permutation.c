/* The benchmark's permutation: n on the first line, then 1..n shuffled
   (Fisher-Yates over a fixed 64-bit generator), separated by blanks.

       make_permutation <n> <file> */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 3) return 1;
    long n = atol(argv[1]);
    uint32_t* p = malloc((size_t)n * sizeof *p);
    FILE* file = fopen(argv[2], "wb");
    if (n < 1 || p == NULL || file == NULL) return 1;
    for (long i = 0; i < n; ++i) p[i] = (uint32_t)(i + 1);
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (long i = n - 1; i > 0; --i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        long j = (long)((state >> 33) % (uint64_t)(i + 1));
        uint32_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    fprintf(file, "%ld\n", n);
    for (long i = 0; i < n; ++i) fprintf(file, i + 1 < n ? "%u " : "%u\n", p[i]);
    return fclose(file) != 0;
}
