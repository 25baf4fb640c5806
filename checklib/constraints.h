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

struct BoundsRecord;

// The recording of the bounds, set once a constraints file is asked for:
// the readers of a stream read strictly then record what they read. Null
// otherwise, so that a read costs one test of it; and since only a
// validator's option reader sets it, a program of another kind never
// holds the recording's code.
struct BoundsRecording {
    // The record of the name, made when there is none, and cached.
    BoundsRecord& (*recordOf)(const ValueName& name, bool decimal);
    // A real read as the plain decimal value, with its bounds as given.
    void (*decimal)(const ValueName& name, std::string_view minimum, std::string_view maximum,
                    std::string_view value);
};
extern const BoundsRecording* boundsRecording;

// What is kept of a name: the read that made it (the cache's key), the
// bounds and the values seen.
struct BoundsRecord {
    const char* keyText = nullptr;
    std::size_t keyLength = 0;
    const char* file = nullptr;
    int line = 0;

    ShortString name;  // the given name, empty for none
    bool decimal = false;
    bool reachedMinimum = false, reachedMaximum = false;
    std::int64_t smallest = 0, largest = 0, minimum = 0, maximum = 0;  // from INT64_MAX and INT64_MIN on
    // Reals: the value's and the bounds' texts, in the place of the above.
    ShortString smallestText, largestText, minimumText, maximumText;

    // Whether a read finds this record here: its name's text lies where the
    // record's last reader's did (names are texts that stay as they are,
    // literals as a rule), or for a read without a name, the same place.
    bool isFor(const ValueName& read) const {
        if (keyText != read.text.data() || keyLength != read.text.size()) return false;
        if (keyLength == 0) return line == read.line && file == read.file;
        return true;
    }
};

// The records of the reads made last, integers' and reals' apart, by
// where the read's name lies and its line: most reads find theirs here at
// the cost of a few compares.
constexpr std::size_t BoundsCacheSize = 64;
extern BoundsRecord* boundsCache[2][BoundsCacheSize];

inline BoundsRecord*& boundsSlot(const ValueName& name, bool decimal) {
    auto key = reinterpret_cast<std::uintptr_t>(name.text.data()) + static_cast<std::uintptr_t>(name.line);
    return boundsCache[decimal][key % BoundsCacheSize];
}

// Values from smallest to largest read under the name with the bounds
// minimum..maximum (for a word, its length and the lengths allowed), while
// the bounds are recorded.
inline void recordIntegers(const ValueName& name, std::int64_t minimum, std::int64_t maximum,
                           std::int64_t smallest, std::int64_t largest) {
    BoundsRecord* record = boundsSlot(name, false);
    if (record == nullptr || !record->isFor(name)) record = &boundsRecording->recordOf(name, false);
    // The bound kept is the one in force when the extreme value was read.
    if (smallest < record->smallest) {
        record->smallest = smallest;
        record->minimum = minimum;
    }
    if (largest > record->largest) {
        record->largest = largest;
        record->maximum = maximum;
    }
    // Tests, not stores: a bound is met seldom, and once is enough.
    if (smallest == minimum) record->reachedMinimum = true;
    if (largest == maximum) record->reachedMaximum = true;
}

// A validator's option reader: takes `--constraints_file <path>` itself
// and hands every other argument to the program's own reader.
void useProgramOptions(OptionReader options);
std::size_t takeValidatorOption(std::size_t count, const std::string_view* arguments);

// At a valid way out: writes the constraints file when one was asked for;
// false, with the reason, when it cannot be written.
bool writeBoundsReached(ShortString& failure);

}  // namespace checklib::internal
