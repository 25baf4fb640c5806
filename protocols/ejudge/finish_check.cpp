// The way out for ejudge: the verdict line on standard error and ejudge's
// exit code, and on a scoring problem the score on standard output. Its
// checker failure is 6: the native 5 would read there as a wrong answer,
// and a broken jury answer would fail every contestant.
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/platform.h"
#include "protocols/ejudge/interactor_output.h"
#include "protocols/ejudge/scoring_settings.h"
#include "protocols/utf8_judge/score_output.h"
#include "protocols/utf8_judge/settlement.h"

namespace checklib {

using namespace checklib::internal;

// ejudge takes no result file name.
FileName resultFileName;

FileName checklib::internal::interactorOutputFile;

namespace {

constexpr int OkExit = 0;
constexpr int PresentationExit = 4;
constexpr int WrongAnswerExit = 5;
constexpr int CheckFailedExit = 6;

[[noreturn]] void failWith(const JudgeText& line, std::string_view failure) {
    writeToStandardError(line);
    writeToStandardError(JudgeText().append("checker failure: ").append(failure).append("\n"));
    endProcess(CheckFailedExit);
}

// An input validator's exit codes by the outcome (accepted, wrong answer,
// presentation error, partial credit, failure): the input is valid (0) or
// invalid (5); ejudge reads 6 as "check failed". Its settlement gives the
// first, second and last alone.
constexpr int ValidatorExit[] = {OkExit, WrongAnswerExit, WrongAnswerExit, CheckFailedExit, CheckFailedExit};

}  // namespace

void checklib::internal::finishSettlement(const Settlement& given) {
    Settlement settlement = given;
    JudgeText line = verdictLine(settlement);
    line.append("\n");
    // An interactor's output file holds its verdict line, for the problem's
    // checker that ejudge runs on it afterwards; without it the run failed.
    if (programKind == ProgramKind::Interactor && interactorOutputFile.length != 0 &&
        !platform::writeNewFile(platformName(interactorOutputFile), line.view().data(), line.view().size())) {
        settlement.outcome = Outcome::Failure;
        settlement.reason = commentOf("cannot write the output file ", interactorOutputFile.view());
        line = verdictLine(settlement).append("\n");
    }
    if (programKind == ProgramKind::Validator) {
        writeToStandardError(line);
        if (settlement.outcome != Outcome::Failure) inputStream.close();
        endProcess(ValidatorExit[static_cast<int>(settlement.outcome)]);
    }
    if (settlement.outcome == Outcome::Failure) {
        writeToStandardError(line);
        endProcess(CheckFailedExit);
    }
    bool fullPoints = settlement.outcome == Outcome::Accepted ||
                      (settlement.outcome == Outcome::PartialCredit && settlement.outOf != 0 &&
                       settlement.points == settlement.outOf);

    int code = OkExit;
    // An interactor's standard output is the contestant's input: no score
    // can go there, so it gives the exit codes of a problem without one.
    if (scoringChecker() && programKind != ProgramKind::Interactor) {
        // Every verdict but the full one is read as a wrong answer with its
        // score, 0 for a wrong answer or a presentation error: ejudge reads
        // the score after 0 and 5 alone.
        std::int64_t max = maxScore();
        if (max < 0) failWith(line, "EJUDGE_MAX_SCORE is missing or not a whole number from 0 to 2147483647");
        if (settlement.outcome == Outcome::PartialCredit && settlement.outOf == 0) {
            failWith(line, "partial credit without a maximum: finishPartialCredit gives one");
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
            failWith(line, "cannot write the score to standard output");
        }
        code = fullPoints ? OkExit : WrongAnswerExit;
    } else if (!fullPoints) {
        // Partial credit short of full points has no score to go with it
        // here: a wrong answer, the points in the line.
        code = settlement.outcome == Outcome::PresentationError ? PresentationExit : WrongAnswerExit;
    }
    writeToStandardError(line);

    inputStream.close();
    outputStream.close();
    answerStream.close();
    endProcess(code);
}

}  // namespace checklib
