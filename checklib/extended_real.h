// Reals of the library's interface and the arithmetic's extended values,
// which have the same two fields.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include "arithmetic/extended.h"
#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

inline arithmetic::Extended extendedOf(Real value) { return {value.significand, value.signExponent}; }

inline Real realOf(arithmetic::Extended value) {
    Real real;
    real.significand = value.significand;
    real.signExponent = value.signExponent;
    return real;
}

}  // namespace checklib::internal
