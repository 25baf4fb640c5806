/* Asks once and ends without waiting for the reply or answering. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    printf("? %ld\n", n / 2);
    return 0;
}
