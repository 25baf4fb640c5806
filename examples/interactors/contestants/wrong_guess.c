/* Finds the number and answers the one after it. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    long x = search(n);
    answer(x == n ? 1 : x + 1);
    return 0;
}
