// How a verdict settles, one settlement per kind of program, the same on
// every judge: the judge's row (protocols/judge_row.h) then maps the
// outcome to its exit code and tells it where its judge reads it.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "checklib/run_state.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// A validator's outcome is Accepted (valid), WrongAnswer (invalid) or
// Failure. PartialCredit comes from finishPartialCredit, with its maximum;
// PointsOnly from a partial-credit code given to finishCheck, without one.
enum class Outcome : std::uint8_t { Accepted, WrongAnswer, PresentationError, PartialCredit, PointsOnly, Failure };
constexpr int OutcomeCount = 6;

struct Settlement {
    ProgramKind kind = ProgramKind::Checker;
    Outcome outcome = Outcome::Failure;
    int points = 0;      // PartialCredit: finishPartialCredit's points; PointsOnly: code - 6
    int outOf = 0;       // PartialCredit: finishPartialCredit's outOf; else 0
    bool extraOutput = false;  // an Ok made a presentation error by what the output holds after it
    ShortString reason;  // the comment with its context, or the library's reason for a verdict it changed
    ShortString teamMessage;  // setTeamMessage's text, empty when none is set (and for a validator)
    ScoreForm scoreForm = ScoreForm::Fraction;  // setScoreForm's choice
};

// The verdict code that the settlement stands for: Ok, WrongAnswer,
// PresentationError, Fail, or PartialCredit + points.
Verdict codeOf(const Settlement& settlement);

// The settlement of each kind, for the code and comment given to
// finishCheck, after the way out's first step (startWayOut: an
// interactor's output sent, its contestant's input closed). The context is
// put before the comment (checklib/context.h).
//
// A checker's: an Ok with more than blanks left in the contestant's output
// (read on for that) becomes a presentation error, the texts' extraOutput;
// the invalid codes 3 and 4 a failure, the texts' invalidCode; 6 to 127 and
// the negative codes PointsOnly.
Settlement settleCheck(Verdict code, std::string_view comment);

// A validator's: Ok is valid when inputStream has reached its end, else
// invalid, "line L, column C: expected the end of the file, found "x"";
// WrongAnswer and PresentationError are invalid; Fail a failure; 3 and 4 a
// failure, "invalid verdict code 3"; partial credit a failure, "a
// validator gives no partial credit".
Settlement settleValidation(Verdict code, std::string_view comment);

// An answer validator's: a validator's, for answerStream, the jury's
// answer it validates.
Settlement settleAnswerValidation(Verdict code, std::string_view comment);

// An interactor's: a checker's, the contestant's output read on after the
// verdict only for as long as it comes (checklib/to_contestant.cpp).
Settlement settleInteraction(Verdict code, std::string_view comment);

// Puts the program's choices of its way out in the settlement: the team
// message (not a validator's) and the score form (checklib/verdict_choices.cpp).
void addVerdictChoices(Settlement& settlement);

// The settlement of this run's kind, which finishCheck settles by: set by
// the kind's start-up with the kind (checklib/start_up.h), a checker's
// until then. Reached only so, a program built from the one header holds
// the settlement of its own kind alone.
using SettlementFunction = Settlement (*)(Verdict code, std::string_view comment);
extern SettlementFunction programSettlement;

// The way out that finishCheck and finishPartialCredit end with: the exit
// code of the judge row's table, the program's choices added, the verdict
// told by the row, the streams
// closed (not after a failure) and the process ended.
[[noreturn]] void finishSettled(Settlement& settlement);

}  // namespace checklib::internal
