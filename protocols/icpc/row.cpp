// The row of the ICPC-style judges (Kattis, problemtools, DOMjudge):
// `checker <input> <answer> <feedback dir> [arguments...] < team output`,
// the arguments after the three names the checker's options, the team's
// output on standard input, read as it comes (a file or a pipe); an
// interactor the same, its contestant's input on standard output;
// `validator [flags...] < input`, the flags (input_validator_flags) its
// options; `answer_validator <input> [flags...] < answer` (BAPCtools, the
// 2025-09 answer_validators/), the jury's answer on standard input. The
// verdict line in judgemessage.txt in the feedback dir, the score of
// partial credit in the form the program chose (score.txt or
// score_multiplier.txt), the team message in teammessage.txt, a failure's
// line in judgeerror.txt alone, and the exit code; nothing on standard
// output. An input or answer validator's line on standard error alone. On
// a multi-pass problem judgemessage.txt gathers every pass's line, and the
// next pass asked for stands or goes with the verdict (passes.cpp).
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/platform_name.h"
#include "checklib/usage_text.h"
#include "platform/platform.h"
#include "protocols/icpc/feedback_dir.h"
#include "protocols/icpc/passes.h"
#include "protocols/judge_row.h"
#include "protocols/utf8_judge/english_texts.h"
#include "protocols/utf8_judge/fraction_text.h"
#include "protocols/utf8_judge/verdict_line.h"

namespace checklib {

using namespace checklib::internal;

FileName checklib::internal::feedbackDirectory;

namespace {

// The exit codes: there is no presentation error (it is a wrong answer);
// partial credit from finishPartialCredit is an accept with its score (a
// wrong answer at 0 points: tell), a partial-credit code without a maximum
// a wrong answer. Every other code is a judge error.
constexpr int AcceptedExit = 42;
constexpr int RejectedExit = 43;
constexpr int FailureExit = 1;

constexpr std::string_view JudgeMessage = "judgemessage.txt";
constexpr std::string_view JudgeError = "judgeerror.txt";
constexpr std::string_view Score = "score.txt";
constexpr std::string_view ScoreMultiplier = "score_multiplier.txt";
constexpr std::string_view TeamMessage = "teammessage.txt";

// A fraction's digits after the point: every outOf an int holds gives each
// of its points a decimal of its own, and a sum of many tests' scores is
// off by far less than a point.
constexpr int ScoreDigits = 12;

CHECKLIB_INTERNAL_COLD ShortString checkerUsage(bool) { return usageText(" <input> <answer> <feedback dir> [arguments] < team output"); }
CHECKLIB_INTERNAL_COLD ShortString answerValidatorUsage(bool) { return usageText(" <input> [arguments] < answer"); }

// Writes the text as the file in the feedback dir, or at its end when
// appending. False when it could not be written; the failure's line, naming
// the file, is then in failure.
bool writeFeedback(std::string_view file, std::string_view text, JudgeText& failure, bool appending = false) {
    FeedbackPath path;
    if (path.make(file)) {
        platform::Name name{path.bytes, path.length, nullptr};
        bool written = appending ? platform::appendToFile(name, text.data(), text.size())
                                 : platform::writeNewFile(name, text.data(), text.size());
        if (written) return true;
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
int failUntold(Settlement& settlement, const JudgeText& line, const JudgeText& failure) {
    writeToStandardError(line);
    if (feedbackDirectory.length != 0) writeToStandardError(failure);
    settlement.outcome = Outcome::Failure;
    return FailureExit;
}

// The score of partial credit with at least a point, in the form that
// the program chose. False when it could not be written.
bool writeScoreFile(const Settlement& settlement, JudgeText& failure) {
    JudgeText score;
    if (settlement.scoreForm == ScoreForm::Points) {
        score.append(integerToText(settlement.points).view());
    } else {
        score = fractionText(settlement.points, settlement.outOf, ScoreDigits);
    }
    score.append("\n");
    return writeFeedback(settlement.scoreForm == ScoreForm::Multiplier ? ScoreMultiplier : Score, score.view(),
                         failure);
}

CHECKLIB_INTERNAL_COLD int tell(Settlement& settlement, int exit) {
    JudgeText line = verdictLine(settlement);
    line.append("\n");
    JudgeText failure;

    if (isValidating(settlement.kind)) {
        // An input or answer validator has no feedback dir: its line goes to
        // standard error, which problemtools and BAPCtools show (problemtools
        // shows standard output beside it, where the line would show twice).
        writeToStandardError(line);
        return exit;
    }

    // A next pass holds on an accept alone; on a failure, whatever becomes
    // of it, the failure is told.
    bool accepted = settlement.outcome == Outcome::Accepted;
    if (!settleNextPass(accepted, failure) && settlement.outcome != Outcome::Failure) {
        return failUntold(settlement, line, failure);
    }

    if (settlement.outcome == Outcome::Failure) {
        // judgeerror.txt alone: DOMjudge appends it to the judge message
        // (the line there too would show twice), problemtools shows every
        // file of the feedback dir with a judge error, BAPCtools this one.
        if (!writeFeedback(JudgeError, line.view(), failure)) return failUntold(settlement, line, failure);
        return exit;
    }

    // A score only with the maximum that finishPartialCredit gives, and at
    // least a point: the judge reads a score after an accept alone, and an
    // accept worth nothing would pass for a right answer (problemtools'
    // "AC (0)"), so no points are a wrong answer.
    if (settlement.outcome == Outcome::PartialCredit) {
        if (settlement.points == 0) {
            exit = RejectedExit;
        } else if (!writeScoreFile(settlement, failure)) {
            return failUntold(settlement, line, failure);
        }
    }
    if (settlement.teamMessage.length != 0) {
        JudgeText message;
        message.appendSafe(settlement.teamMessage.view()).append("\n");
        if (!writeFeedback(TeamMessage, message.view(), failure)) return failUntold(settlement, line, failure);
    }
    // An accept with nothing to say leaves the judge message unwritten, as
    // the judges' default validator does.
    bool silent = settlement.outcome == Outcome::Accepted && settlement.reason.length == 0;
    if (!silent && !writeFeedback(JudgeMessage, line.view(), failure, true)) {
        return failUntold(settlement, line, failure);
    }
    return exit;
}

// A feedback dir that cannot take the verdict's files fails the run on
// every verdict, not only on those with something to write; with none
// known yet, the failure goes to standard error.
void checkFeedbackDirectory(const Arguments& arguments, std::size_t) {
    platform::FailureReason reason;
    if (!platform::folderForWriting(platformName(arguments.names[2]), reason)) {
        finishCheck(Fail, commentOf("cannot write in the feedback dir ", arguments.at[2], ": ", reason.text).view());
    }
}

// The checker's and the interactor's command line: the jury's files first,
// so that a missing one is a failure whatever the team's output holds; a
// standard input that is not there is one too. The judge passes each flag
// of the problem's configuration as it stands after the names, with its
// own (case_sensitive, space_change_sensitive) among them; the empty
// arguments that some judges add are gone already (the command line's
// split yields none).
constexpr ArgumentRow Checking{
    .options = OptionPlace::After,
    .least = 3,
    .input = {Opening::Jury, 0},
    .output = {Opening::StandardInput},
    .answer = {Opening::Jury, 1},
    .kept = &feedbackDirectory,
    .keptName = 2,
    .judgeFlags = true,
    .usage = checkerUsage,
    .atNames = checkFeedbackDirectory,
};

// An answer validator's: the input named, the answer on standard input,
// the flags (answer_validator_args) after the input.
constexpr ArgumentRow AnswerValidating{
    .options = OptionPlace::After,
    .least = 1,
    .input = {Opening::Jury, 0},
    .answer = {Opening::StandardInput},
    .usage = answerValidatorUsage,
};

}  // namespace

constinit const JudgeRow checklib::internal::judgeRow{
    .texts = englishTexts,
    .appendShown = appendAsIs,
    .juryAnswerFirst = true,
    // The judges take a score of any size.
    .mostOutOf = INT32_MAX,
    .numbersOfAnyLength = true,
    .arguments =
        {
            Checking,
            {.options = OptionPlace::After, .input = {Opening::StandardInput}},
            Checking,
            AnswerValidating,
        },
    // By outcome: accepted, wrong answer, presentation error, partial
    // credit, points only, failure.
    .exits =
        {
            {AcceptedExit, RejectedExit, RejectedExit, AcceptedExit, RejectedExit, FailureExit},  // checker
            // An input validator's input is valid (42) or invalid (43).
            {AcceptedExit, RejectedExit, RejectedExit, FailureExit, FailureExit, FailureExit},
            {AcceptedExit, RejectedExit, RejectedExit, AcceptedExit, RejectedExit, FailureExit},  // interactor
            // An answer validator's answer is valid (42) or invalid (43).
            {AcceptedExit, RejectedExit, RejectedExit, FailureExit, FailureExit, FailureExit},
        },
    .tell = tell,
};

}  // namespace checklib
