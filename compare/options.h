// compare's options, by the ICPC problem package format's flag names:
// case_sensitive, space_change_sensitive, float_tolerance E,
// float_absolute_tolerance E, float_relative_tolerance E.
#pragma once

#include <cstddef>
#include <string_view>

#include "checklib/checklib.h"
#include "compare/tolerance.h"

struct CompareOptions {
    bool caseSensitive = false;
    bool spaceChangeSensitive = false;
    bool floatTolerance = false;  // float_tolerance: both tolerances at once
    compare::Tolerance tolerance; // the tolerances set, and their values

    bool hasTolerance() const { return tolerance.absolute.present() || tolerance.relative.present(); }
};

// The options of this run: those built in (COMPARE_OPTIONS), then those of
// the command line.
extern CompareOptions compareOptions;

// Start-up's option reader: takes one option from the arguments and returns
// how many it used, or 0 when the first is not an option of compare. A
// tolerance given twice, float_tolerance with another tolerance, a missing
// value or one that is not a non-negative float ends the run with Fail.
std::size_t readCompareOption(std::size_t count, const std::string_view* arguments);

// Reads the options built in at build time (the define COMPARE_OPTIONS, a
// text of options separated by blanks), for judges that pass none; an
// unknown one ends the run with Fail.
void readBuiltInOptions();

// Reads the options that ejudge's own checkers take from their environment
// (the problem's checker_env), when EJUDGE=1 says that ejudge runs this
// program: EPS, a non-negative float, is the tolerance, absolute or
// relative (float_tolerance EPS); with ABSOLUTE set as well, absolute only
// (float_absolute_tolerance EPS). EPS with a tolerance built in or given
// otherwise, ABSOLUTE without EPS, or an EPS that is not such a float ends
// the run with Fail.
void readEnvironmentOptions();
