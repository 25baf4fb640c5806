// The checker of an interactive problem on ejudge (check_cmd), run on the
// interactor's output file once the interactor has exited 0: the verdict
// the interactor wrote there is this checker's, so that on a scoring
// problem (scoring_checker = 1) the test's score is the interactor's
// points scaled to it. The same for every interactor of the library.
#include "checklib.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    finishWithInteractorVerdict();
}
