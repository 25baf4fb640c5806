// The sum of a list, shared out between the contestant's processes (a CMS
// Communication task with num_processes = 2; on every other judge, and with
// one process, the one process gets the whole list). The input: n, then n
// integers of -10^9 to 10^9. Each process gets its share, "k a1 ... ak",
// and replies with the share's sum; then it gets the sum of all the other
// shares and replies with the whole sum. A wrong share's sum is a wrong
// answer; each process whose whole sum is right earns its point, out of one
// per process.
#include "checklib.h"

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    const int processes = contestantCount();
    std::int64_t n = inputStream.readInteger(1, 100000);
    std::int64_t shareSum[MostContestants] = {};
    std::int64_t total = 0;
    for (int i = 0; i < processes; ++i) {
        // Shares as even as they come: the first n % processes one longer.
        std::int64_t k = n / processes + (i < n % processes ? 1 : 0);
        toContestant(i, commentOf(k));
        for (std::int64_t j = 0; j < k; ++j) {
            std::int64_t a = inputStream.readInteger(-1000000000, 1000000000);
            shareSum[i] += a;
            toContestant(i, commentOf(" ", a));
        }
        toContestant(i, "\n");
        total += shareSum[i];
    }
    for (int i = 0; i < processes; ++i) {
        std::int64_t got = fromContestant(i).readInteger();
        if (got != shareSum[i]) {
            finishCheck(WrongAnswer, commentOf("process ", i, ": share's sum ", got, ", expected ", shareSum[i]));
        }
    }
    for (int i = 0; i < processes; ++i) toContestant(i, commentOf(total - shareSum[i], "\n"));
    int points = 0;
    for (int i = 0; i < processes; ++i) {
        if (fromContestant(i).readInteger() == total) ++points;
    }
    finishPartialCredit(points, processes, commentOf(points, " of ", processes, " processes found the sum"));
}
