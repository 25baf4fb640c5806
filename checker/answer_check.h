// The answer check: the contestant's real number against the jury's.
#pragma once

#include "checklib/checklib.h"

// The absolute tolerance: the extended value nearest to 10^-6, sign 0,
// exponent field 0x3FEB, significand 0x8637BD05AF6C69B6, so its bytes, lowest
// first, are B6 69 6C AF 05 BD 37 86 EB 3F. 10^-6 = 0x8637BD05AF6C69B5.A...
// x 2^-83, rounded up; it lies about 3.6e-26 above 10^-6.
constexpr Real Epsilon{0x8637BD05AF6C69B6u, 0x3FEB};

// Reads the contestant's number, then the jury's (the jury's first where
// juryAnswerFirst says so, so that a broken answer is a Fail whatever the
// contestant wrote), and ends the run with Ok
// when they differ by less than Epsilon, otherwise with WrongAnswer, both
// with an empty comment. Reading errors end the run inside the readers.
[[noreturn]] void checkAnswer();
