/* Asks 1, 2, 3, ... in turn: right, but with as many queries as the number. */
#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    for (long x = 1; x <= n; ++x) {
        char reply = ask(x);
        if (reply == '=') {
            answer(x);
            return 0;
        }
        if (reply == 0) return 1;
    }
    return 1;
}
