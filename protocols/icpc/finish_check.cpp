// The way out for ICPC-style judges: the verdict line in judgemessage.txt
// in the feedback dir, the score in score.txt for partial credit, the
// reason of a failure in judgeerror.txt too, and the exit code. Nothing
// goes to standard output.
#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/icpc/feedback_directory.h"
#include "protocols/utf8_judge/settlement.h"

namespace checklib {

using namespace checklib::internal;

// ICPC judges take no result file name.
FileName resultFileName;

namespace {

// The exit codes: there is no presentation error (it is a wrong answer);
// partial credit from finishPartialCredit is an accept with its score, a
// partial-credit code without a maximum a wrong answer. Every other code
// is a judge error.
constexpr int AcceptedExit = 42;
constexpr int RejectedExit = 43;
constexpr int FailureExit = 1;

constexpr std::string_view JudgeMessage = "judgemessage.txt";
constexpr std::string_view JudgeError = "judgeerror.txt";
constexpr std::string_view Score = "score.txt";

// A file's path in the feedback dir: the dir with the file name appended,
// after a separator of its own when the dir lacks one.
struct FeedbackPath {
    char bytes[4096];
    std::size_t length = 0;

    // False when there is no feedback dir yet or the path does not fit.
    bool make(std::string_view file) {
        std::string_view directory = feedbackDirectory.view();
        if (directory.empty()) return false;
        bool separated = directory.back() == '/' || directory.back() == '\\';
        std::size_t total = directory.size() + (separated ? 0 : 1) + file.size();
        if (total >= sizeof bytes) return false;
        for (char c : directory) bytes[length++] = c;
        if (!separated) bytes[length++] = '/';
        for (char c : file) bytes[length++] = c;
        bytes[length] = 0;
        return true;
    }
};

// Writes the text as the file in the feedback dir. False when it could not
// be written; the failure's line, naming the file, is then in failure.
bool writeFeedback(std::string_view file, std::string_view text, JudgeText& failure) {
    FeedbackPath path;
    if (path.make(file) && platform::writeNewFile({path.bytes, path.length, nullptr}, text.data(), text.size())) {
        return true;
    }
    failure.append("checker failure: cannot write ");
    if (path.length != 0) {
        failure.appendSafe({path.bytes, path.length});
    } else {
        failure.append(file).append(" in ").appendSafe(feedbackDirectory.view());
    }
    failure.append("\n");
    return false;
}

// The run could not tell the judge its verdict: the verdict's line and the
// failure go to standard error, which the judge keeps, and the exit code is
// a judge error. Without a feedback dir (a usage failure) the line alone.
[[noreturn]] void failUntold(const JudgeText& line, const JudgeText& failure) {
    writeToStandardError(line);
    if (feedbackDirectory.length != 0) writeToStandardError(failure);
    endProcess(FailureExit);
}

// An input validator's exit codes by the outcome (accepted, wrong answer,
// presentation error, partial credit, failure): the input is valid (42) or
// invalid (43). Its settlement gives the first, second and last alone.
constexpr int ValidatorExit[] = {AcceptedExit, RejectedExit, RejectedExit, FailureExit, FailureExit};

}  // namespace

void checklib::internal::finishSettlement(const Settlement& settlement) {
    JudgeText line = verdictLine(settlement);
    line.append("\n");
    JudgeText failure;

    if (programKind == ProgramKind::Validator) {
        // An input validator has no feedback dir: the judges keep its
        // standard output and standard error.
        writeToStandardOutput(line);
        writeToStandardError(line);
        if (settlement.outcome != Outcome::Failure) inputStream.close();
        endProcess(ValidatorExit[static_cast<int>(settlement.outcome)]);
    }

    if (settlement.outcome == Outcome::Failure) {
        // The judge message for the jury, and judgeerror.txt, which DOMjudge
        // shows with the judge error.
        bool told = writeFeedback(JudgeMessage, line.view(), failure);
        if (told) told = writeFeedback(JudgeError, line.view(), failure);
        if (!told) failUntold(line, failure);
        endProcess(FailureExit);
    }

    // A score only with the maximum that finishPartialCredit gives: the
    // judge reads score.txt after an accept alone.
    bool scored = settlement.outcome == Outcome::PartialCredit && settlement.outOf != 0;
    if (scored) {
        JudgeText score;
        score.append(integerToText(settlement.points).view()).append("\n");
        if (!writeFeedback(Score, score.view(), failure)) failUntold(line, failure);
    }
    // An accept with nothing to say leaves the judge message unwritten, as
    // the judges' default validator does.
    bool silent = settlement.outcome == Outcome::Accepted && settlement.reason.length == 0;
    if (!silent && !writeFeedback(JudgeMessage, line.view(), failure)) failUntold(line, failure);

    inputStream.close();
    outputStream.close();
    answerStream.close();
    endProcess(settlement.outcome == Outcome::Accepted || scored ? AcceptedExit : RejectedExit);
}

}  // namespace checklib
