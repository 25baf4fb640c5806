/* Right, and then one more query after the answer. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    answer(search(n));
    printf("? 1\n");
    return 0;
}
