// The random stream of generators: the seed from the arguments, xoshiro256**
// filled by splitmix64, and the draws defined on it (integers, indices,
// doubles, weighted indices, reals on a decimal grid, words). Integer
// arithmetic only, so every machine gives the same values.
#include <cstdint>

#include "checklib/checklib.h"
#include "checklib/random_stream.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::uint64_t FnvOffsetBasis = 0xcbf29ce484222325;
constexpr std::uint64_t FnvPrime = 0x100000001b3;

constexpr std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

constexpr Xoshiro seeded(std::uint64_t seed) {
    Xoshiro state{};
    for (std::uint64_t& word : state.s) word = splitmix64(seed);
    return state;
}

}  // namespace

Xoshiro checklib::internal::randomState;
bool checklib::internal::randomSeeded = false;

// Until a generator seeds it, the stream is that of no arguments at all.
void checklib::internal::seedWithoutArguments() { seedRandom(FnvOffsetBasis); }

void seedRandom(std::uint64_t seed) {
    randomState = seeded(seed);
    randomSeeded = true;
}

void seedRandom(int argc, const char* const* argv) {
    std::uint64_t hash = FnvOffsetBasis;
    for (int i = 1; i < argc; ++i) {
        for (const char* p = argv[i]; *p != '\0'; ++p) hash = (hash ^ static_cast<unsigned char>(*p)) * FnvPrime;
        hash *= FnvPrime;  // the zero byte after the argument: hash ^ 0 is hash
    }
    seedRandom(hash);
}

std::uint64_t randomDraw() { return nextDraw(); }

std::int64_t randomInteger(std::int64_t lo, std::int64_t hi) {
    if (lo > hi) finishCheck(Fail, commentOf("randomInteger(", lo, ", ", hi, "): an empty range"));
    std::uint64_t r = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + drawAtMost(r));
}

std::size_t randomIndex(std::size_t count) {
    if (count == 0) finishCheck(Fail, "randomIndex(0): no value to choose");
    return static_cast<std::size_t>(randomInteger(0, static_cast<std::int64_t>(count - 1)));
}

double randomDouble() { return static_cast<double>(nextDraw() >> 11) * 0x1p-53; }

std::size_t randomWeightedIndex(const std::int64_t* weights, std::size_t count) {
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (weights[i] < 0) finishCheck(Fail, commentOf("randomWeightedIndex: weight ", i, " is ", weights[i]));
        total += static_cast<std::uint64_t>(weights[i]);
        if (total > static_cast<std::uint64_t>(INT64_MAX)) {
            finishCheck(Fail, "randomWeightedIndex: the weights' total is beyond 2^63 - 1");
        }
    }
    if (total == 0) finishCheck(Fail, "randomWeightedIndex: the weights' total is 0");
    std::uint64_t t = static_cast<std::uint64_t>(randomInteger(0, static_cast<std::int64_t>(total - 1)));
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (;; ++i) {
        sum += static_cast<std::uint64_t>(weights[i]);
        if (sum > t) break;
    }
    return i;
}

std::size_t randomWeightedIndex(std::initializer_list<std::int64_t> weights) {
    return randomWeightedIndex(weights.begin(), weights.size());
}

// --- Reals on a decimal grid

namespace {

constexpr int MaxGridDigits = 18;

// The bound's value times 10^digits, rounded up (a minimum) or down (a
// maximum) to an integer; false when the text is no plain decimal or the
// result is beyond 64 bits.
bool gridUnits(std::string_view text, int digits, bool roundUp, std::int64_t& units) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    std::uint64_t magnitude = 0;
    bool anyDigit = false, beyond = false, rest = false;
    int fractionDigits = -1;  // digits taken after the point; -1 before it
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        anyDigit = true;
        if (fractionDigits >= digits) {
            rest = rest || c != '0';
            continue;
        }
        if (fractionDigits >= 0) ++fractionDigits;
        unsigned digit = static_cast<unsigned>(c - '0');
        if (magnitude > (static_cast<std::uint64_t>(INT64_MAX) - digit) / 10) beyond = true;
        if (!beyond) magnitude = magnitude * 10 + digit;
    }
    if (!anyDigit || beyond) return false;
    for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < digits; ++i) {
        if (magnitude > static_cast<std::uint64_t>(INT64_MAX) / 10) return false;
        magnitude *= 10;
    }
    // Inwards: up for the minimum, down for the maximum, by what was cut.
    bool awayFromZero = rest && (roundUp != negative);
    if (awayFromZero) {
        if (magnitude == static_cast<std::uint64_t>(INT64_MAX)) return false;
        ++magnitude;
    }
    units = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

std::uint64_t powerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0) power *= 10;
    return power;
}

}  // namespace

Real DecimalReal::value() const { return realFromInteger(units) / realFromUnsigned(powerOfTen(digits)); }

DecimalReal randomReal(std::string_view minimum, std::string_view maximum, int digits) {
    if (digits < 0 || digits > MaxGridDigits) {
        finishCheck(Fail, commentOf("randomReal: ", digits, " digits after the point, not 0 to 18"));
    }
    std::int64_t low = 0, high = 0;
    if (!gridUnits(minimum, digits, true, low)) {
        finishCheck(Fail, commentOf("randomReal: malformed or too large bound ", minimum));
    }
    if (!gridUnits(maximum, digits, false, high)) {
        finishCheck(Fail, commentOf("randomReal: malformed or too large bound ", maximum));
    }
    if (low > high) {
        finishCheck(Fail, commentOf("randomReal: no multiple of 10^-", digits, " in ", minimum, "..", maximum));
    }
    return DecimalReal{randomInteger(low, high), digits};
}

// --- Words

std::size_t randomWord(char* out, const CharSet& letters, std::size_t minLength, std::size_t maxLength) {
    unsigned char members[256];
    std::size_t count = 0;
    for (int c = 0; c < 256; ++c) {
        if (letters.contains(static_cast<unsigned char>(c))) members[count++] = static_cast<unsigned char>(c);
    }
    if (count == 0) finishCheck(Fail, "randomWord: an empty set of letters");
    if (minLength > maxLength || maxLength > static_cast<std::size_t>(INT64_MAX)) {
        finishCheck(Fail, commentOf("randomWord: lengths ", minLength, "..", maxLength));
    }
    std::size_t length = static_cast<std::size_t>(
        randomInteger(static_cast<std::int64_t>(minLength), static_cast<std::int64_t>(maxLength)));
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(members[randomIndex(count)]);
    return length;
}

}  // namespace checklib
