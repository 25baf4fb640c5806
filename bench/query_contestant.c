/* The contestant of bench/run's dialogue row, the same for both
   interactors: reads the number of queries, then asks 1, 2, 3, ... one at a
   time, flushing each, and checks each reply. */
#include <stdio.h>

int main(void) {
    long queries = 0;
    if (scanf("%ld", &queries) != 1) return 1;
    for (long i = 1; i <= queries; ++i) {
        long reply = 0;
        printf("%ld\n", i);
        fflush(stdout);
        if (scanf("%ld", &reply) != 1 || reply != 2 * i) return 1;
    }
    return 0;
}
