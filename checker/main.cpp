// The answer checker: one real number from the contestant against the jury's.
#include "checker/answer_check.h"

int main(int argc, char** argv) {
    startChecking(argc, argv);
    checkAnswer();
}
