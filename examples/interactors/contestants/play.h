/* What the contestant programs share: the dialogue of the guess-the-number
 * examples, written as a contestant writes it. */
#include <stdio.h>
#include <stdlib.h>

/* Reads "n limit"; 0 when the interactor sent nothing. */
static inline int readStart(long* n, long* limit) { return scanf("%ld %ld", n, limit) == 2; }

/* Asks "? x" and returns the reply's first character, 0 at the end. */
static inline char ask(long x) {
    char reply[8];
    printf("? %ld\n", x);
    fflush(stdout);
    if (scanf("%7s", reply) != 1) return 0;
    return reply[0];
}

/* A binary search over 1..n: the secret, or 0 when the dialogue broke. */
static inline long search(long n) {
    long low = 1, high = n;
    while (low <= high) {
        long middle = low + (high - low) / 2;
        char reply = ask(middle);
        if (reply == '=') return middle;
        if (reply == '<') {
            high = middle - 1;
        } else if (reply == '>') {
            low = middle + 1;
        } else {
            return 0;
        }
    }
    return 0;
}

static inline void answer(long x) {
    printf("! %ld\n", x);
    fflush(stdout);
}
