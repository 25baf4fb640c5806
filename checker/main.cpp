// The main of every checker program: the protocol's start-up with the
// body's options, then the body.
#include "checker/body.h"

int main(int argc, char** argv) {
    startChecking(argc, argv, bodyOptions);
    runBody();
}
