// How a validator's verdict settles, for every protocol's way out.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

enum class Validation : std::uint8_t { Valid, Invalid, Failure };

struct ValidationSettlement {
    Validation outcome = Validation::Failure;
    ShortString reason;  // the comment with its context, or the library's reason
};

// Settles the code and comment given to finishCheck by a validator: Ok is
// valid when inputStream has reached its end, else invalid, "line L,
// column C: expected the end of the file, found "x""; WrongAnswer and
// PresentationError are invalid; Fail a failure; 3 and 4 a failure,
// "invalid verdict code 3"; partial credit a failure, "a validator gives
// no partial credit". The comment carries the context (checklib/context.h).
ValidationSettlement settleValidation(Verdict code, std::string_view comment);

}  // namespace checklib::internal
