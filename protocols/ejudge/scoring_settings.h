// ejudge's settings of a scoring checker, shared by the protocol's checker
// start-up and its way out.
//
// Internal to the ejudge protocol.
#pragma once

#include <cstdint>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Whether the problem's scoring_checker = 1 put EJUDGE_SCORING_CHECKER=1 in
// the environment: the score is then the checker's to give, on standard
// output.
bool scoringChecker();

// The test's full score, EJUDGE_MAX_SCORE: decimal digits alone, at most
// 2^31 - 1; -1 when the setting is missing or is not that.
std::int64_t maxScore();

}  // namespace checklib::internal
