/* Right, and then it sleeps for a minute before it ends. */
#include <unistd.h>

#include "play.h"

int main(void) {
    long n, limit;
    if (!readStart(&n, &limit)) return 1;
    answer(search(n));
    sleep(60);
    return 0;
}
