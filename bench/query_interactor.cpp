// The interactor of bench/run's dialogue row: the input holds the number of
// queries; it sends that number, then reads each query (an integer) and
// replies with twice it, and accepts after the last.
#include "checklib.h"

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    std::int64_t queries = inputStream.readInteger(1, 100000000);
    toContestant(commentOf(queries, "\n"));
    for (std::int64_t i = 0; i < queries; ++i) {
        std::int64_t query = outputStream.readInteger(-1000000000, 1000000000);
        toContestant(commentOf(2 * query, "\n"));
    }
    finishCheck(Ok, "");
}
