// The row of ejudge: `checker <input> <output> <answer> [more...]`, the
// native order; an interactor (interactor_cmd) `<input> <output file>
// [<answer>]`, the contestant's output on standard input and its input on
// standard output; an input validator (test_checker_cmd) `validator
// <input file> [more]`, the input also on standard input (the named file is
// read, standard input without a name). What follows is not looked at, and
// no options are read. The way out: the verdict line (and the team
// message's line) on standard error and ejudge's exit code, and on a
// scoring problem the score on standard output. Its checker failure is 6:
// the native 5 would read there as a wrong answer, and a broken jury
// answer would fail every contestant.
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/platform_name.h"
#include "checklib/usage_text.h"
#include "platform/platform.h"
#include "protocols/ejudge/scoring_settings.h"
#include "protocols/judge_row.h"
#include "protocols/utf8_judge/english_texts.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/verdict_line.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// The output file that ejudge names to an interactor, as the command line
// gave it; empty for a checker and until start-up has found it.
FileName interactorOutputFile;

constexpr int OkExit = 0;
constexpr int PresentationExit = 4;
constexpr int WrongAnswerExit = 5;
constexpr int CheckFailedExit = 6;

constexpr std::string_view TeamMessagePrefix = "message to the contestant: ";

CHECKLIB_INTERNAL_COLD ShortString checkerUsage(bool) { return usageText(" <input> <output> <answer> [more]"); }
CHECKLIB_INTERNAL_COLD ShortString interactorUsage(bool) { return usageText(" <input> <output file> [<answer>]"); }

// The score's channel on a scoring problem: the checker's own prints join
// its verdict line on standard error, in ejudge's testing protocol.
void keepStandardOutputForScore() {
    if (scoringChecker()) keepScoreChannel(true);
}

int failWith(Settlement& settlement, const JudgeText& line, std::string_view failure) {
    writeToStandardError(line);
    writeToStandardError(JudgeText().append("checker failure: ").append(failure).append("\n"));
    settlement.outcome = Outcome::Failure;
    return CheckFailedExit;
}

// The verdict line on standard error, and the team message on a line of its
// own after it: ejudge has no text for the contestant alone, and its testing
// protocol shows standard error to whom the contest's settings let see it.
CHECKLIB_INTERNAL_COLD void writeVerdictAndMessage(const Settlement& settlement, JudgeText& line) {
    if (settlement.teamMessage.length != 0) {
        line.append(TeamMessagePrefix).appendSafe(settlement.teamMessage.view()).append("\n");
    }
    writeToStandardError(line);
}

CHECKLIB_INTERNAL_COLD int tell(Settlement& settlement, int exit) {
    JudgeText line = verdictLine(settlement);
    line.append("\n");
    // An interactor's output file holds its verdict line, for the problem's
    // checker that ejudge runs on it afterwards; without it the run failed.
    if (settlement.kind == ProgramKind::Interactor && interactorOutputFile.length != 0 &&
        !platform::writeNewFile(platformName(interactorOutputFile), line.view().data(), line.view().size())) {
        settlement.outcome = Outcome::Failure;
        settlement.reason = commentOf("cannot write the output file ", interactorOutputFile.view());
        line = verdictLine(settlement).append("\n");
        exit = CheckFailedExit;
    }
    if (settlement.kind == ProgramKind::Validator || settlement.outcome == Outcome::Failure) {
        writeToStandardError(line);
        return exit;
    }
    bool fullPoints = settlement.outcome == Outcome::Accepted ||
                      (settlement.outcome == Outcome::PartialCredit && settlement.points == settlement.outOf);

    // An interactor's standard output is the contestant's input: no score
    // can go there. On a scoring problem (the problem's interactor_env puts
    // EJUDGE_SCORING_CHECKER=1 in its environment too) partial credit is
    // exit 0, so that ejudge runs the problem's checker, which reads the
    // points from the output file (finishWithInteractorVerdict); a wrong
    // answer and a presentation error stay what they are.
    if (settlement.kind == ProgramKind::Interactor) {
        if (fullPoints || (scoringChecker() && settlement.outcome == Outcome::PartialCredit)) exit = OkExit;
        writeVerdictAndMessage(settlement, line);
        return exit;
    }
    if (scoringChecker()) {
        // A presentation error is exit 4, which ejudge takes as it is, with
        // no score; every other verdict but the full one is read as a wrong
        // answer with its score, 0 for a wrong answer: ejudge reads the
        // score after 0 and 5 alone.
        std::int64_t max = maxScore();
        if (max < 0) {
            return failWith(settlement, line, "EJUDGE_MAX_SCORE is missing or not a whole number from 0 to 2147483647");
        }
        if (settlement.outcome == Outcome::PointsOnly) {
            return failWith(settlement, line, "partial credit without a maximum: finishPartialCredit gives one");
        }
        if (settlement.outcome == Outcome::PresentationError) {
            writeVerdictAndMessage(settlement, line);
            return PresentationExit;
        }
        std::int64_t score = 0;
        if (fullPoints) {
            score = max;
        } else if (settlement.outcome == Outcome::PartialCredit) {
            // Rounded down, so that only full points make the full score.
            score = static_cast<std::int64_t>(static_cast<std::uint64_t>(settlement.points) *
                                              static_cast<std::uint64_t>(max) /
                                              static_cast<std::uint64_t>(settlement.outOf));
        }
        if (!writeScore(JudgeText().append(integerToText(score).view()).append("\n"))) {
            return failWith(settlement, line, "cannot write the score to standard output");
        }
        exit = fullPoints ? OkExit : WrongAnswerExit;
    } else if (fullPoints) {
        exit = OkExit;
    }
    writeVerdictAndMessage(settlement, line);
    return exit;
}

}  // namespace

constinit const JudgeRow checklib::internal::judgeRow{
    .texts = englishTexts,
    .appendShown = appendAsIs,
    .juryAnswerFirst = true,
    // ejudge takes a score of any size.
    .mostOutOf = INT32_MAX,
    .numbersOfAnyLength = true,
    .arguments =
        {
            {.least = 3,
             .input = {Opening::Jury, 0},
             .output = {Opening::ReadOnly, 1},
             .answer = {Opening::Jury, 2},
             .usage = checkerUsage,
             .atStart = keepStandardOutputForScore},
            {.input = {Opening::Required, 0, Opening::StandardInput}},
            {.least = 2,
             .input = {Opening::Jury, 0},
             .output = {Opening::StandardInput},
             .answer = {Opening::Jury, 2, Opening::NoAnswer},
             .kept = &interactorOutputFile,
             .keptName = 1,
             .usage = interactorUsage},
            {},  // no answer validator
        },
    // By outcome: accepted, wrong answer, presentation error, partial
    // credit (0 at full points), points only, failure. A validator's input
    // is valid (0) or invalid (5); ejudge reads 6 as "check failed".
    .exits =
        {
            {OkExit, WrongAnswerExit, PresentationExit, WrongAnswerExit, WrongAnswerExit, CheckFailedExit},
            {OkExit, WrongAnswerExit, WrongAnswerExit, CheckFailedExit, CheckFailedExit, CheckFailedExit},
            {OkExit, WrongAnswerExit, PresentationExit, WrongAnswerExit, WrongAnswerExit, CheckFailedExit},
            {CheckFailedExit, CheckFailedExit, CheckFailedExit, CheckFailedExit, CheckFailedExit, CheckFailedExit},
        },
    .tell = tell,
};

}  // namespace checklib
