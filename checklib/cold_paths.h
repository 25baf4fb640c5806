// CHECKLIB_INTERNAL_COLD marks a function that a run reaches at most once
// or only on its way out: start-up, usage texts, failures and the building
// of their messages, the judge's report of the verdict. The compiler
// builds such a function for size, with fewer passes, and takes every
// branch into it as the unlikely one; what it does is unchanged.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define CHECKLIB_INTERNAL_COLD __attribute__((cold))
#else
#define CHECKLIB_INTERNAL_COLD
#endif
