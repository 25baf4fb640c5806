// The row of CMS: `checker <input> <jury answer> <contestant output>
// [anything]`, the native order with the last two swapped (what follows
// the three names, the task type CMS may add, means nothing here, and no
// options are read); a manager (the Communication task type) `<fifo from
// the contestant> <fifo to the contestant>`, and a pair more for each
// further contestant process, the test's input on standard input, no
// answer. CMS runs no
// input validators. The way out: the score as standard output's one line,
// the message for the contestant (the team message, or CMS's own) as
// standard error's first line, the verdict line for the staff after it,
// exit code 0. A failure, a score
// that could not be written among them, is exit code 1 with its reason on
// standard error, which CMS takes for an evaluation failure, never a score.
#include <cstdio>

#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/platform_name.h"
#include "checklib/usage_text.h"
#include "platform/platform.h"
#include "protocols/judge_row.h"
#include "protocols/utf8_judge/english_texts.h"
#include "protocols/utf8_judge/fraction_text.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/verdict_line.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr int ScoredExit = 0;
constexpr int FailureExit = 1;

// The start of a later line of standard error that CMS keeps for the staff.
constexpr std::string_view AdminPrefix = "ADMIN_MESSAGE: ";

CHECKLIB_INTERNAL_COLD ShortString checkerUsage(bool) { return usageText(" <input> <jury answer> <contestant output> [anything]"); }

CHECKLIB_INTERNAL_COLD ShortString managerUsage(bool) {
    return usageText(" <fifo from the contestant> <fifo to the contestant> [<from process 1> <to process 1> ...] < input");
}

// Standard output's buffer, given before anything is written, so that the
// C library allocates none.
char standardOutputBuffer[4096];

// Standard output is the score's alone. The program's own prints go to the
// null device: the first line of standard error is the contestant's
// message, and CMS drops its later lines but those for the staff.
void keepStandardOutputForScore() {
    keepScoreChannel(false);
    std::setvbuf(stdout, standardOutputBuffer, _IOFBF, sizeof standardOutputBuffer);
}

// The manager's contestant processes: a pair of FIFOs for each, its output
// from the first, its input to the second; standard output and standard
// error stay the manager's, for the score and the message. Every reading
// end is opened before any writing end, so that no order in which the
// processes open theirs can make them wait for each other.
void openFifos(const Arguments& arguments, std::size_t first) {
    std::size_t names = arguments.count - first;
    if (names % 2 != 0) finishCheck(Fail, managerUsage(false).view());
    std::size_t count = names / 2;
    if (count > static_cast<std::size_t>(MostContestants)) {
        finishCheck(Fail, commentOf("more contestant processes than ", MostContestants, ": ", count));
    }
    platform::FileHandle reading[MostContestants]{}, writing[MostContestants]{};
    for (std::size_t i = 0; i < count; ++i) {
        reading[i] = platform::openPipeReading(platformName(arguments.names[first + 2 * i]));
        if (reading[i] == platform::NoFile) {
            finishCheck(Fail, commentOf("cannot open the FIFO ", arguments.at[first + 2 * i]).view());
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        writing[i] = platform::openPipeWriting(platformName(arguments.names[first + 2 * i + 1]));
        if (writing[i] == platform::NoFile) {
            finishCheck(Fail, commentOf("cannot open the FIFO ", arguments.at[first + 2 * i + 1]).view());
        }
    }
    startDialogue(writing[0], false);
    outputStream.openHandle(arguments.names[first], OutputRole, reading[0]);
    for (std::size_t i = 1; i < count; ++i) {
        addContestant(writing[i], arguments.names[first + 2 * i], reading[i]);
    }
}

// The score's digits after the point: nine, enough for CMS's outcome.
constexpr int ScoreDigits = 9;

// The message CMS shows in the contestant's language.
std::string_view messageOf(const Settlement& settlement) {
    switch (settlement.outcome) {
        case Outcome::Accepted:
            return "translate:success";
        case Outcome::PartialCredit:
            if (settlement.points == settlement.outOf) return "translate:success";
            if (settlement.points != 0) return "translate:partial";
            break;
        default:
            break;
    }
    return "translate:wrong";
}

// Whether the staff learn more from the verdict line than CMS's own line
// tells: a reason, or a verdict that CMS's line does not name.
bool tellsMore(const Settlement& settlement) {
    return settlement.reason.length != 0 ||
           (settlement.outcome != Outcome::Accepted && settlement.outcome != Outcome::WrongAnswer);
}

CHECKLIB_INTERNAL_COLD int tell(Settlement& settlement, int exit) {
    // A score needs its maximum, which only finishPartialCredit records.
    if (settlement.outcome == Outcome::PointsOnly) {
        settlement.outcome = Outcome::Failure;
        settlement.reason = commentOf("partial credit of ", settlement.points,
                                      " points without a maximum: finishPartialCredit gives one");
    }
    JudgeText line = verdictLine(settlement);
    line.append("\n");
    if (settlement.outcome == Outcome::Failure) {
        writeToStandardError(line);
        return FailureExit;
    }

    int points = 0, outOf = 1;
    if (settlement.outcome == Outcome::Accepted) {
        points = 1;
    } else if (settlement.outcome == Outcome::PartialCredit) {
        points = settlement.points;
        outOf = settlement.outOf;
    }
    if (!writeScore(fractionText(points, outOf, ScoreDigits).append("\n"))) {
        // A score that CMS never reads must not pass for one.
        writeToStandardError(line);
        writeToStandardError(JudgeText().append("checker failure: cannot write the score to standard output\n"));
        settlement.outcome = Outcome::Failure;
        return FailureExit;
    }
    // The message line is the setter's team message, made safe, so that no
    // byte that CMS refuses there (controls, U+007F-U+00BF) reaches it; or
    // else CMS's own. The verdict line follows for the staff, on the only
    // kind of later line that CMS keeps.
    JudgeText message;
    if (settlement.teamMessage.length != 0) {
        message.appendSafe(settlement.teamMessage.view());
    } else {
        message.append(messageOf(settlement));
    }
    message.append("\n");
    if (tellsMore(settlement)) message.append(AdminPrefix).append(line.view());
    writeToStandardError(message);
    return exit;
}

}  // namespace

constinit const JudgeRow checklib::internal::judgeRow{
    .texts = englishTexts,
    .appendShown = appendAsIs,
    .juryAnswerFirst = true,
    // CMS takes a score of any size.
    .mostOutOf = INT32_MAX,
    .numbersOfAnyLength = true,
    .arguments =
        {
            {.least = 3,
             .input = {Opening::Jury, 0},
             .output = {Opening::ReadOnly, 2},
             .answer = {Opening::Jury, 1},
             .usage = checkerUsage,
             .atStart = keepStandardOutputForScore},
            {},  // no validator
            // manager: a pair of FIFOs for each contestant process.
            {.least = 2,
             .input = {Opening::StandardInput},
             .output = {Opening::ByHook},
             .answer = {Opening::NoAnswer},
             .usage = managerUsage,
             .atStart = keepStandardOutputForScore,
             .openOutput = openFifos},
            {},  // no answer validator
        },
    // By outcome: accepted, wrong answer, presentation error, partial
    // credit, points only (a failure here), failure.
    .exits =
        {
            {ScoredExit, ScoredExit, ScoredExit, ScoredExit, FailureExit, FailureExit},  // checker
            {FailureExit, FailureExit, FailureExit, FailureExit, FailureExit, FailureExit},
            {ScoredExit, ScoredExit, ScoredExit, ScoredExit, FailureExit, FailureExit},  // manager
            {FailureExit, FailureExit, FailureExit, FailureExit, FailureExit, FailureExit},
        },
    .tell = tell,
};

}  // namespace checklib
