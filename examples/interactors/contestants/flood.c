/* Right, and then 100 MB that nobody asked for. */
#include <string.h>

#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    answer(search(n));
    static char block[1 << 20];
    memset(block, 'x', sizeof block);
    for (int i = 0; i < 100; ++i) {
        if (fwrite(block, 1, sizeof block, stdout) != sizeof block) return 1;
    }
    return 0;
}
