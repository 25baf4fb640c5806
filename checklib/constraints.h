// Bounds reached: what a validator's named reads record, per name, for the
// constraints file (--constraints_file), and the option that asks for it.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// True once a constraints file is asked for: the readers of a stream read
// strictly then record what they read. False otherwise, so that a read
// costs one test of it.
extern bool recordingBounds;

// Values from smallest to largest read under the name with the bounds
// minimum..maximum (for a word, its length and the lengths allowed).
void recordIntegers(const ValueName& name, std::int64_t minimum, std::int64_t maximum, std::int64_t smallest,
                    std::int64_t largest);

// A real read as the plain decimal value, with its bounds as given.
void recordDecimal(const ValueName& name, std::string_view minimum, std::string_view maximum,
                   std::string_view value);

// A validator's option reader: takes `--constraints_file <path>` itself
// and hands every other argument to the program's own reader.
void useProgramOptions(OptionReader options);
std::size_t takeValidatorOption(std::size_t count, const std::string_view* arguments);

// At a valid way out: writes the constraints file when one was asked for;
// false, with the reason, when it cannot be written.
bool writeBoundsReached(ShortString& failure);

}  // namespace checklib::internal
