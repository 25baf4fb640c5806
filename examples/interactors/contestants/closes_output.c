/* Closes its output at once, then reads its input to the end. */
#include <unistd.h>

#include "play.h"

int main(void) {
    close(1);
    char text[64];
    while (fgets(text, sizeof text, stdin) != NULL) {
    }
    return 0;
}
