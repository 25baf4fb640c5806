// An interactor that reads whole lines: it sends "go", then reads as many
// lines as the input says, alternately with readLine and readLongLine, and
// answers each with its bytes reversed. Its contestant sends a line only
// once the reply to the one before has come, so a reader that waited for
// the byte after a line's end would stall the dialogue.
#include <algorithm>
#include <string>

#include "checklib.h"

int main(int argc, char** argv) {
    startInteracting(argc, argv);
    std::int64_t lines = inputStream.readInteger(1, 100);
    toContestant("go\n");
    for (std::int64_t i = 0; i < lines; ++i) {
        std::string line(i % 2 == 0 ? outputStream.readLine().view() : outputStream.readLongLine());
        std::reverse(line.begin(), line.end());
        toContestant(line + "\n");
    }
    finishCheck(Ok, commentOf(lines, " lines"));
}
