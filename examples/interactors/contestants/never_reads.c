/* Closes its input at once and asks the same query forever: the
 * interactor's replies find no reader. */
#include <unistd.h>

#include "play.h"

int main(void) {
    close(0);
    for (;;) {
        printf("? 1\n");
        if (fflush(stdout) != 0) return 1;
    }
}
