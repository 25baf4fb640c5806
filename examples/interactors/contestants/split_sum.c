/* The split-sum example's contestant, one process of it: the share's sum,
 * then the whole sum. Its input and output are its standard ones, or the
 * FIFOs named by its first two arguments (to it, from it); with several
 * processes the last argument is its index. A first argument "forget"
 * makes process 1 give its share's sum again as the whole sum. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    int forget = argc > 1 && strcmp(argv[1], "forget") == 0;
    if (forget) {
        ++argv;
        --argc;
    }
    int index = argc == 2 || argc == 4 ? atoi(argv[argc - 1]) : 0;
    if (argc >= 3 && (freopen(argv[1], "r", stdin) == NULL || freopen(argv[2], "w", stdout) == NULL)) return 2;
    long long k, a, sum = 0, others;
    if (scanf("%lld", &k) != 1) return 1;
    for (long long j = 0; j < k; ++j) {
        if (scanf("%lld", &a) != 1) return 1;
        sum += a;
    }
    printf("%lld\n", sum);
    fflush(stdout);
    if (scanf("%lld", &others) != 1) return 1;
    printf("%lld\n", forget && index == 1 ? sum : sum + others);
    fflush(stdout);
    return 0;
}
