// The way out for ICPC-style judges: the verdict line in judgemessage.txt
// in the feedback dir, and the exit code. Nothing goes to standard output.
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/icpc/feedback_directory.h"
#include "protocols/utf8_judge/settlement.h"

using namespace checklib_internal;

// ICPC judges take no result file name.
FileName resultFileName;

namespace {

// The exit codes: there is no presentation error (it is a wrong answer),
// and partial credit is a wrong answer with its points in the message.
// Every other code is a judge error.
constexpr int FailureExit = 1;

// The exit codes by the kind of program (a row) and the outcome: accepted,
// wrong answer, presentation error, partial credit, failure. A validator's
// input is valid (42) or invalid (43).
constexpr int ExitCodes[][5] = {
    {42, 43, 43, 43, FailureExit},  // checker
    {42, 43, 43, 43, FailureExit},  // validator
};

int exitCodeOf(Outcome outcome) {
    int row = programKind == ProgramKind::Validator ? 1 : 0;
    return ExitCodes[row][static_cast<int>(outcome)];
}

constexpr std::string_view JudgeMessage = "judgemessage.txt";

// The message file's path: the feedback dir with the file name appended,
// after a separator of its own when the dir lacks one.
struct MessagePath {
    char bytes[4096];
    std::size_t length = 0;

    // False when the path does not fit.
    bool make() {
        std::string_view directory = feedbackDirectory.view();
        bool separated = !directory.empty() && (directory.back() == '/' || directory.back() == '\\');
        std::size_t total = directory.size() + (separated ? 0 : 1) + JudgeMessage.size();
        if (total >= sizeof bytes) return false;
        for (char c : directory) bytes[length++] = c;
        if (!separated) bytes[length++] = '/';
        for (char c : JudgeMessage) bytes[length++] = c;
        bytes[length] = 0;
        return true;
    }
};

// Writes the line to judgemessage.txt; false when there is no feedback dir
// yet or the file could not be written. path receives the file's name.
bool writeJudgeMessage(const JudgeText& line, MessagePath& path) {
    if (feedbackDirectory.length == 0 || !path.make()) return false;
    return platform::writeNewFile({path.bytes, path.length, nullptr}, line.view().data(), line.view().size());
}

}  // namespace

void finishCheck(Verdict code, std::string_view comment) {
    Settlement settlement = settleVerdict(code, comment);
    JudgeText line = verdictLine(settlement);
    line.append("\n");

    if (programKind == ProgramKind::Validator) {
        // An input validator has no feedback dir: the judges keep its
        // standard output and standard error.
        writeToStandardOutput(line);
        writeToStandardError(line);
        if (settlement.outcome != Outcome::Failure) inputStream.close();
        endProcess(exitCodeOf(settlement.outcome));
    }

    MessagePath path;
    if (!writeJudgeMessage(line, path)) {
        // Without its message file the run is a failure whatever the
        // verdict was; both go to standard error, which the judge keeps.
        writeToStandardError(line);
        if (feedbackDirectory.length != 0) {
            JudgeText failure;
            failure.append("checker failure: cannot write ");
            if (path.length != 0) {
                failure.appendSafe({path.bytes, path.length});
            } else {
                failure.append("judgemessage.txt in ").appendSafe(feedbackDirectory.view());
            }
            writeToStandardError(failure.append("\n"));
        }
        endProcess(FailureExit);
    }
    if (settlement.outcome == Outcome::Failure) endProcess(FailureExit);

    inputStream.close();
    outputStream.close();
    answerStream.close();
    endProcess(exitCodeOf(settlement.outcome));
}
