/* Sends a query that is no number. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    printf("? half\n");
    fflush(stdout);
    char reply[8];
    return scanf("%7s", reply) == 1 ? 0 : 1;
}
