/* Right: a binary search, then the answer. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    answer(search(n));
    return 0;
}
