/* A binary search that never flushes its output: its first query stays in
 * its buffer while it waits for the reply, and the interactor waits for the
 * query. A judge ends the run at its time limit; run-interactive sees both
 * wait to read. */
#include <stdio.h>

int main(void) {
    static char buffer[1 << 16];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    long n, limit;
    if (scanf("%ld %ld", &n, &limit) != 2) return 1;
    long low = 1, high = n;
    while (low <= high) {
        long middle = low + (high - low) / 2;
        char reply[8];
        printf("? %ld\n", middle);
        if (scanf("%7s", reply) != 1) return 1;
        if (reply[0] == '=') {
            printf("! %ld\n", middle);
            return 0;
        }
        if (reply[0] == '<') {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return 1;
}
