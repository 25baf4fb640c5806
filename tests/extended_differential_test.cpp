// Holds the software extended arithmetic against the x87 unit: millions of
// random operations on operands from the hard classes and on uniform bit
// patterns (the four operations, the square root, the comparison and the
// conversions to and from double), and random whole conversions, compared in their ten bytes and in
// the overflow/invalid flag of their session.
//
// The counts come from the build (fewer in the sanitizer build) and can be
// raised with CHECKER_DIFFERENTIAL_OPERATIONS and
// CHECKER_DIFFERENTIAL_CONVERSIONS. Each test runs twice: on a fixed seed,
// the same in every run, and on a new one (printed before it is used, so
// that a mismatch, or a crash, can be replayed with CHECKER_DIFFERENTIAL_SEED,
// which then takes its place).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checklib/checklib.h"
#include "arithmetic/extended.h"

// The library's internal layers, by their short names.
namespace arithmetic = checklib::internal::arithmetic;

#ifndef CHECKER_DIFFERENTIAL_OPERATIONS
#define CHECKER_DIFFERENTIAL_OPERATIONS 10000000
#endif
#ifndef CHECKER_DIFFERENTIAL_CONVERSIONS
#define CHECKER_DIFFERENTIAL_CONVERSIONS 200000
#endif

namespace {

using arithmetic::Extended;

// One arithmetic, as a table of its operations.
struct Arithmetic {
    void (*begin)();
    bool (*end)();
    Extended (*fromInteger)(std::uint32_t);
    Extended (*add)(Extended, Extended);
    Extended (*subtract)(Extended, Extended);
    Extended (*multiply)(Extended, Extended);
    Extended (*divide)(Extended, Extended);
    Extended (*negate)(Extended);
    Extended (*magnitude)(Extended);
    bool (*less)(Extended, Extended);
    Extended (*squareRoot)(Extended);
    arithmetic::Order (*compare)(Extended, Extended);
    std::uint64_t (*toDouble)(Extended);
    Extended (*fromDouble)(std::uint64_t);
};

const Arithmetic X87{arithmetic::extendedBegin,    arithmetic::extendedEnd,      arithmetic::extendedFromInteger,
                     arithmetic::extendedAdd,      arithmetic::extendedSubtract, arithmetic::extendedMultiply,
                     arithmetic::extendedDivide,   arithmetic::extendedNegate,   arithmetic::extendedMagnitude,
                     arithmetic::extendedLess,     arithmetic::extendedSquareRoot, arithmetic::extendedCompare,
                     arithmetic::extendedToDouble, arithmetic::extendedFromDouble};
const Arithmetic Software{arithmetic::software::extendedBegin,    arithmetic::software::extendedEnd,
                          arithmetic::software::extendedFromInteger, arithmetic::software::extendedAdd,
                          arithmetic::software::extendedSubtract, arithmetic::software::extendedMultiply,
                          arithmetic::software::extendedDivide,   arithmetic::software::extendedNegate,
                          arithmetic::software::extendedMagnitude, arithmetic::software::extendedLess,
                          arithmetic::software::extendedSquareRoot, arithmetic::software::extendedCompare,
                          arithmetic::software::extendedToDouble, arithmetic::software::extendedFromDouble};

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : otherwise;
}

std::string shown(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64, x.signExponent, x.significand);
    return text;
}

bool same(Extended a, Extended b) { return a.significand == b.significand && a.signExponent == b.signExponent; }

constexpr int Bias = 16383;
constexpr int MaxFinite = 0x7FFE;
constexpr std::uint64_t IntegerBit = 0x8000000000000000;

enum Operation { Add, Subtract, Multiply, Divide, OperationCount };
const char* const OperationNames[OperationCount] = {"add", "subtract", "multiply", "divide"};

// Draws operands. Most come from the classes where rounding is hard; a
// second operand is often aimed at the first, so that sums cancel or tie
// and products and quotients land at the edges of the range.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool coin() { return random_() & 1; }

    // A significand with its integer bit set, in one of the shapes that
    // stress rounding.
    std::uint64_t significand() {
        switch (below(6)) {
            case 0:  // few significant bits: exact results and exact ties
                return IntegerBit | (bits() & ~(~std::uint64_t{0} >> below(64)));
            case 1:  // all ones but the last few: sums and products that carry
                return ~std::uint64_t{0} - static_cast<std::uint64_t>(below(4)) -
                       (coin() ? 0 : bits() >> (40 + below(24)));
            case 2:  // just above a power of two
                return IntegerBit | static_cast<std::uint64_t>(below(4));
            default:
                return IntegerBit | bits();
        }
    }

    // A finite value from a sign, an unbounded biased exponent and a
    // significand with its integer bit set: below exponent 1 it becomes the
    // denormal of those leading bits (the smallest one when nothing is left),
    // above the largest exponent the largest finite exponent.
    static Extended encode(bool negative, int exponent, std::uint64_t significand) {
        std::uint16_t sign = negative ? 0x8000 : 0;
        if (exponent > MaxFinite) exponent = MaxFinite;
        if (exponent >= 1) return {significand, static_cast<std::uint16_t>(sign | exponent)};
        int shift = 1 - exponent;
        std::uint64_t denormal = shift >= 64 ? 0 : significand >> shift;
        return {denormal == 0 ? 1 : denormal, sign};
    }

    static int exponentOf(Extended x) {
        int e = x.signExponent & 0x7FFF;
        if (e != 0) return e;
        int shift = 0;
        for (std::uint64_t s = x.significand; s != 0 && !(s & IntegerBit); s <<= 1) ++shift;
        return 1 - shift;
    }

    Extended operand() {
        bool negative = coin();
        std::uint16_t sign = negative ? 0x8000 : 0;
        switch (below(20)) {
            case 0:  // zeros of both signs
                return {0, sign};
            case 1:
            case 2:  // denormals of every length
                return {(bits() >> (1 + below(63))) | 1, sign};
            case 3:  // the smallest normal and its neighbours on both sides
                if (coin()) return {IntegerBit + static_cast<std::uint64_t>(below(3)), static_cast<std::uint16_t>(sign | 1)};
                return {IntegerBit - 1 - static_cast<std::uint64_t>(below(3)), sign};
            case 4:  // near the largest finite value
                return encode(negative, MaxFinite - below(3),
                              IntegerBit | (~std::uint64_t{0} - (coin() ? bits() >> below(64) : 0)));
            case 5:  // infinities
                return {IntegerBit, static_cast<std::uint16_t>(sign | 0x7FFF)};
            case 6:  // NaNs, quiet and signalling, with payloads of every size
                return {IntegerBit | (bits() >> below(64)) | (coin() ? 1 : 0),
                        static_cast<std::uint16_t>(sign | 0x7FFF)};
            case 7:  // encodings the unit reads in its own way
                return noncanonical(sign);
            case 8:  // powers of ten, as the conversion uses them
                return powersOfTen_[below(PowerCount)];
            case 9:  // small integers, as digits accumulate
                return arithmetic::extendedFromInteger(static_cast<std::uint32_t>(bits() >> below(64)));
            case 10:  // numbers near 1
                return encode(negative, Bias - 70 + below(140), significand());
            case 11:  // uniform canonical bit patterns, infinities and NaNs included
            {
                int e = below(0x8000);
                std::uint64_t s = bits();
                s = e == 0 ? s & ~IntegerBit : s | IntegerBit;
                return {s, static_cast<std::uint16_t>(sign | e)};
            }
            case 12:  // any ten bytes
                return {bits(), static_cast<std::uint16_t>(bits())};
            default:  // any finite exponent, hard significands
                return encode(negative, below(MaxFinite + 64) - 63, significand());
        }
    }

    Extended noncanonical(std::uint16_t sign) {
        switch (below(3)) {
            case 0:  // pseudo-denormal
                return {IntegerBit | bits(), sign};
            case 1:  // unnormal, zero significand included
                return {bits() >> 1 >> below(64), static_cast<std::uint16_t>(sign | (1 + below(MaxFinite)))};
            default:  // pseudo-infinity and pseudo-NaN
                return {bits() >> 1 >> below(64), static_cast<std::uint16_t>(sign | 0x7FFF)};
        }
    }

    // A second operand for operation on first.
    Extended partner(Operation operation, Extended first) {
        if (below(5) < 2) return operand();
        bool negative = coin();
        int e = exponentOf(first);
        switch (operation) {
            case Add:
            case Subtract:
                switch (below(4)) {
                    case 0:  // the same magnitude or a neighbour of it: cancellation
                        return {first.significand ^ (coin() ? 0 : bits() >> (56 + below(8))),
                                static_cast<std::uint16_t>((first.signExponent & 0x7FFF) | (negative ? 0x8000 : 0))};
                    case 1:  // a unit, half a unit or a quarter of first's last place: ties
                        return encode(negative, e - 63 - below(3), coin() ? IntegerBit : significand());
                    default:  // exponents near first's: alignment and carries
                        return encode(negative, e + below(141) - 70, significand());
                }
            case Multiply: {
                int target = resultExponent();
                return encode(negative, target - e + Bias, significand());
            }
            default: {
                int target = resultExponent();
                return encode(negative, e - target + Bias, significand());
            }
        }
    }

    void setPowersOfTen(const Extended* powers) {
        for (int i = 0; i < PowerCount; ++i) powersOfTen_[i] = powers[i];
    }

    static constexpr int PowerCount = 64;

private:
    // A biased result exponent at the bottom of the range (denormals and
    // the round up into the smallest normal), at the top (overflow) or
    // anywhere.
    int resultExponent() {
        switch (below(3)) {
            case 0:
                return 2 - below(70);
            case 1:
                return MaxFinite + 2 - below(4);
            default:
                return below(MaxFinite) + 1;
        }
    }

    std::mt19937_64 random_;
    Extended powersOfTen_[PowerCount] = {};
};

struct Result {
    Extended value;
    bool flagged;
};

Result run(const Arithmetic& arithmetic, Operation operation, Extended a, Extended b) {
    arithmetic.begin();
    Extended value;
    switch (operation) {
        case Add: value = arithmetic.add(a, b); break;
        case Subtract: value = arithmetic.subtract(a, b); break;
        case Multiply: value = arithmetic.multiply(a, b); break;
        default: value = arithmetic.divide(a, b); break;
    }
    bool flagged = arithmetic.end();
    return {value, flagged};
}

// The fixed seed, then this run's: CHECKER_DIFFERENTIAL_SEED or a new one,
// the same for every test of the run and printed before any test uses it.
std::vector<std::uint64_t> seedsForRun() {
    constexpr std::uint64_t Fixed = 20240611;
    static const std::uint64_t thisRun = [] {
        std::uint64_t seed = fromEnvironment("CHECKER_DIFFERENTIAL_SEED", 0);
        if (seed == 0) seed = (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
        std::printf("seeds %" PRIu64 " (fixed) and %" PRIu64 " (this run's: CHECKER_DIFFERENTIAL_SEED=%" PRIu64
                    " replays it)\n",
                    Fixed, seed, seed);
        std::fflush(stdout);
        return seed;
    }();
    return {Fixed, thisRun};
}

// Reports the first few mismatches in full; counts all of them.
class Mismatches {
public:
    void report(const std::string& what) {
        if (++count_ <= 20) ADD_FAILURE() << what;
    }
    std::uint64_t count() const { return count_; }

private:
    std::uint64_t count_ = 0;
};

Extended powerOfTen(int n) {
    Real value = textToReal("1e" + std::to_string(n)).value;
    return {value.significand, value.signExponent};
}

void fillPowersOfTen(Operands& operands) {
    Extended powers[Operands::PowerCount];
    for (int i = 0; i < Operands::PowerCount; ++i) {
        // Mostly the exact ones and the conversion's table, some anywhere.
        int n = i < 28 ? i : i < 38 ? 8 << (i - 28) : operands.below(2 * 4931) - 4931;
        powers[i] = powerOfTen(operands.coin() ? n : -n);
    }
    operands.setPowersOfTen(powers);
}

void compareRandomOperations(std::uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::uint64_t operations = fromEnvironment("CHECKER_DIFFERENTIAL_OPERATIONS", CHECKER_DIFFERENTIAL_OPERATIONS);
    Operands operands(seed);
    fillPowersOfTen(operands);
    Mismatches mismatches;
    std::uint64_t compared = 0;
    for (; compared < operations; ++compared) {
        Operation operation = static_cast<Operation>(operands.below(OperationCount));
        Extended a = operands.operand();
        Extended b = operands.partner(operation, a);
        if (operands.coin()) std::swap(a, b);
        Result x87 = run(X87, operation, a, b);
        Result software = run(Software, operation, a, b);
        if (!same(x87.value, software.value) || x87.flagged != software.flagged) {
            mismatches.report(std::string(OperationNames[operation]) + " " + shown(a) + " " + shown(b) +
                              ": x87 " + shown(x87.value) + (x87.flagged ? " flagged" : "") + ", software " +
                              shown(software.value) + (software.flagged ? " flagged" : ""));
        }
    }
    // The exact operations, and the comparison with its flag.
    std::uint64_t others = operations / 10;
    for (std::uint64_t i = 0; i < others; ++i, ++compared) {
        Extended a = operands.operand();
        Extended b = operands.coin() ? operands.partner(Add, a) : operands.operand();
        std::uint32_t integer = static_cast<std::uint32_t>(operands.bits() >> operands.below(64));
        X87.begin();
        bool x87Less = X87.less(a, b);
        bool x87Flag = X87.end();
        Software.begin();
        bool softwareLess = Software.less(a, b);
        bool softwareFlag = Software.end();
        if (x87Less != softwareLess || x87Flag != softwareFlag) {
            mismatches.report("less " + shown(a) + " " + shown(b) + ": x87 " + std::to_string(x87Less) +
                              (x87Flag ? " flagged" : "") + ", software " + std::to_string(softwareLess) +
                              (softwareFlag ? " flagged" : ""));
        }
        if (!same(X87.fromInteger(integer), Software.fromInteger(integer)) || !same(X87.negate(a), Software.negate(a)) ||
            !same(X87.magnitude(a), Software.magnitude(a))) {
            mismatches.report("integer " + std::to_string(integer) + " or sign of " + shown(a));
        }
    }
    std::printf("seed %" PRIu64 ": %" PRIu64 " operations compared, %" PRIu64 " mismatches\n", seed, compared,
                mismatches.count());
    EXPECT_EQ(mismatches.count(), 0u) << "seed " << seed;
}

TEST(ExtendedDifferential, RandomOperationsMatchTheX87Unit) {
    for (std::uint64_t seed : seedsForRun()) compareRandomOperations(seed);
}

// ---------------------------------------------------------------------------
// The square root, the comparison and the conversions to and from double

// An operand for the conversion to double: around the double's range, its
// denormals and its rounding point (bit 10 of the significand, with ties).
Extended doubleRangeOperand(Operands& operands) {
    if (operands.below(4) == 0) return operands.operand();
    constexpr int DoubleOffset = Bias - 1023;  // biased extended exponent of 2^(e - 1023)
    int exponent;
    switch (operands.below(4)) {
        case 0: exponent = DoubleOffset + 1 - operands.below(60); break;  // the double's denormals and below
        case 1: exponent = DoubleOffset + 2046 - operands.below(3) + operands.below(3); break;  // its top
        default: exponent = DoubleOffset + operands.below(2047); break;
    }
    std::uint64_t significand = operands.significand();
    switch (operands.below(3)) {
        case 0: significand = (significand & ~std::uint64_t{0x7FF}) | 0x400; break;  // a tie at 53 bits
        case 1: significand |= 0x7FF; break;  // carries
        default: break;
    }
    return Operands::encode(operands.coin(), exponent, significand);
}

// A double's bits: special shapes of every class, or any pattern.
std::uint64_t doubleBits(Operands& operands) {
    std::uint64_t sign = operands.coin() ? std::uint64_t{1} << 63 : 0;
    switch (operands.below(5)) {
        case 0: return sign | (operands.bits() >> 12 >> operands.below(52));  // denormals and zeros
        case 1: return sign | std::uint64_t{0x7FF} << 52 | (operands.bits() >> 12 >> operands.below(53));  // NaNs, infinities
        default: return operands.bits();
    }
}

void compareOtherOperations(std::uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::uint64_t operations =
        fromEnvironment("CHECKER_DIFFERENTIAL_OPERATIONS", CHECKER_DIFFERENTIAL_OPERATIONS) / 4;
    Operands operands(seed);
    fillPowersOfTen(operands);
    Mismatches mismatches;
    for (std::uint64_t i = 0; i < operations; ++i) {
        Extended a = operands.operand();
        // Square roots of squares and of their neighbours hold exact and
        // near-tie results.
        if (operands.below(4) == 0) {
            Extended r = operands.operand();
            X87.begin();
            a = X87.multiply(r, r);
            X87.end();
            a.significand += static_cast<std::uint64_t>(operands.below(3)) - 1;
        }
        X87.begin();
        Extended x87Root = X87.squareRoot(a);
        bool x87Flag = X87.end();
        Software.begin();
        Extended softwareRoot = Software.squareRoot(a);
        bool softwareFlag = Software.end();
        if (!same(x87Root, softwareRoot) || x87Flag != softwareFlag) {
            mismatches.report("square root " + shown(a) + ": x87 " + shown(x87Root) + (x87Flag ? " flagged" : "") +
                              ", software " + shown(softwareRoot) + (softwareFlag ? " flagged" : ""));
        }

        Extended b = operands.coin() ? operands.partner(Add, a) : operands.operand();
        X87.begin();
        arithmetic::Order x87Order = X87.compare(a, b);
        x87Flag = X87.end();
        Software.begin();
        arithmetic::Order softwareOrder = Software.compare(a, b);
        softwareFlag = Software.end();
        if (x87Order != softwareOrder || x87Flag != softwareFlag) {
            mismatches.report("compare " + shown(a) + " " + shown(b) + ": x87 " +
                              std::to_string(static_cast<int>(x87Order)) + (x87Flag ? " flagged" : "") +
                              ", software " + std::to_string(static_cast<int>(softwareOrder)) +
                              (softwareFlag ? " flagged" : ""));
        }

        Extended c = doubleRangeOperand(operands);
        X87.begin();
        std::uint64_t x87Double = X87.toDouble(c);
        x87Flag = X87.end();
        Software.begin();
        std::uint64_t softwareDouble = Software.toDouble(c);
        softwareFlag = Software.end();
        if (x87Double != softwareDouble || x87Flag != softwareFlag) {
            mismatches.report("to double " + shown(c) + ": x87 " + std::to_string(x87Double) +
                              (x87Flag ? " flagged" : "") + ", software " + std::to_string(softwareDouble) +
                              (softwareFlag ? " flagged" : ""));
        }

        std::uint64_t d = doubleBits(operands);
        X87.begin();
        Extended x87Extended = X87.fromDouble(d);
        x87Flag = X87.end();
        Software.begin();
        Extended softwareExtended = Software.fromDouble(d);
        softwareFlag = Software.end();
        if (!same(x87Extended, softwareExtended) || x87Flag != softwareFlag) {
            mismatches.report("from double " + std::to_string(d) + ": x87 " + shown(x87Extended) +
                              (x87Flag ? " flagged" : "") + ", software " + shown(softwareExtended) +
                              (softwareFlag ? " flagged" : ""));
        }
    }
    std::printf("seed %" PRIu64 ": %" PRIu64 " of each compared, %" PRIu64 " mismatches\n", seed, operations,
                mismatches.count());
    EXPECT_EQ(mismatches.count(), 0u) << "seed " << seed;
}

TEST(ExtendedDifferential, SquareRootsComparisonsAndDoublesMatchTheX87Unit) {
    for (std::uint64_t seed : seedsForRun()) compareOtherOperations(seed);
}

// ---------------------------------------------------------------------------
// Whole conversions

// The steps of the conversion from its digits and its k, in one arithmetic;
// powers holds 10^(8*2^i), i = 0..9.
Result convert(const Arithmetic& arithmetic, const Extended* powers, bool negative, std::string_view digits, int k) {
    static const std::uint32_t Small[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    arithmetic.begin();
    Extended acc = arithmetic.fromInteger(0);
    const Extended ten = arithmetic.fromInteger(10);
    for (char c : digits) {
        acc = arithmetic.multiply(acc, ten);
        acc = arithmetic.add(acc, arithmetic.fromInteger(static_cast<std::uint32_t>(c - '0')));
    }
    if (k > 4096) {
        acc = arithmetic.multiply(acc, powers[9]);
        k -= 4096;
    } else if (k < -4096) {
        acc = arithmetic.divide(acc, powers[9]);
        k += 4096;
    }
    if (k != 0) {
        unsigned m = static_cast<unsigned>(k > 0 ? k : -k);
        Extended p = arithmetic.fromInteger(Small[m % 8]);
        for (int i = 0; i < 10; ++i) {
            if (m / 8 >> i & 1) p = arithmetic.multiply(p, powers[i]);
        }
        acc = k > 0 ? arithmetic.multiply(acc, p) : arithmetic.divide(acc, p);
    }
    if (negative) acc = arithmetic.negate(acc);
    bool flagged = arithmetic.end();
    return {acc, flagged};
}

// A random number text and the parts that the conversion works from.
struct NumberText {
    std::string text;
    bool negative = false;
    std::string digits;  // integer part, then fraction
    int k = 0;
};

std::string digitString(Operands& operands, int length) {
    std::string digits;
    int shape = operands.below(6);
    for (int i = 0; i < length; ++i) {
        char c = static_cast<char>('0' + operands.below(10));
        if (shape == 0) c = '9';                         // carries all the way
        if (shape == 1 && i < length / 2) c = '0';       // leading zeros
        if (shape == 2 && i > 0 && operands.below(4)) c = '0';  // sparse
        digits += c;
    }
    if (shape == 3 && length >= 20) digits.replace(0, 20, "18446744073709551615");  // 2^64 - 1
    return digits;
}

NumberText numberText(Operands& operands) {
    NumberText number;
    number.negative = operands.coin();
    int lengths = operands.below(4);
    int integerLength = lengths == 0 ? operands.below(4) : lengths == 1 ? 15 + operands.below(8) : operands.below(60);
    int fractionLength = operands.coin() ? 0 : lengths == 1 ? operands.below(8) : operands.below(60);
    std::string integer = digitString(operands, integerLength);
    std::string fraction = digitString(operands, fractionLength);
    bool point = fractionLength > 0 || integerLength == 0 || operands.coin();

    // The decimal magnitude aimed at: the ends of the range, the steps by
    // 10^4096, or anywhere.
    int magnitude;
    switch (operands.below(5)) {
        case 0: magnitude = 4930 + operands.below(5); break;
        case 1: magnitude = -4965 + operands.below(30); break;
        case 2: magnitude = (operands.coin() ? 4096 : -4096) - 3 + operands.below(7) + integerLength; break;
        case 3: magnitude = operands.below(60) - 30; break;
        default: magnitude = operands.below(2 * 4950) - 4950; break;
    }
    int exponent = magnitude - integerLength;
    if (exponent > 4998) exponent = 4998;
    if (exponent < -4998) exponent = -4998;
    bool hasExponent = exponent != 0 || operands.coin();

    if (number.negative) {
        number.text += '-';
    } else if (operands.coin()) {
        number.text += '+';
    }
    number.text += integer;
    if (point) number.text += "." + fraction;
    if (hasExponent) {
        number.text += operands.coin() ? "e" : "E";
        unsigned size = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
        char cell[16];
        if (operands.below(4) == 0) {
            std::snprintf(cell, sizeof cell, "%s$%X", exponent < 0 ? "-" : "", size);
        } else {
            std::snprintf(cell, sizeof cell, "%s%u", exponent < 0 ? "-" : operands.coin() ? "+" : "", size);
        }
        number.text += cell;
    }
    number.digits = integer + fraction;
    number.k = exponent - static_cast<int>(fraction.size());
    return number;
}

void compareWholeConversions(std::uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::uint64_t conversions = fromEnvironment("CHECKER_DIFFERENTIAL_CONVERSIONS", CHECKER_DIFFERENTIAL_CONVERSIONS);
    Extended powers[10];
    for (int i = 0; i < 10; ++i) powers[i] = powerOfTen(8 << i);  // 1 * 10^(8*2^i) is the constant itself
    Operands operands(seed);
    Mismatches mismatches;
    std::uint64_t failures = 0;
    for (std::uint64_t i = 0; i < conversions; ++i) {
        NumberText number = numberText(operands);
        Conversion library = textToReal(number.text);
        const Extended libraryValue{library.value.significand, library.value.signExponent};
        Result x87 = convert(X87, powers, number.negative, number.digits, number.k);
        Result software = convert(Software, powers, number.negative, number.digits, number.k);
        // The steps here are the library's: the same bytes, failing exactly
        // when overflow or invalid was flagged.
        bool libraryFailed = library.errorPosition != 0;
        if (libraryFailed != x87.flagged || (!libraryFailed && !same(libraryValue, x87.value))) {
            mismatches.report("steps differ from textToReal for " + number.text + ": textToReal " +
                              (libraryFailed ? "fails" : shown(libraryValue)) + ", steps " + shown(x87.value) +
                              (x87.flagged ? " flagged" : ""));
        }
        if (!same(x87.value, software.value) || x87.flagged != software.flagged) {
            mismatches.report("conversion of " + number.text + ": x87 " + shown(x87.value) +
                              (x87.flagged ? " flagged" : "") + ", software " + shown(software.value) +
                              (software.flagged ? " flagged" : ""));
        }
        if (x87.flagged) ++failures;
    }
    std::printf("seed %" PRIu64 ": %" PRIu64 " conversions compared (%" PRIu64 " overflowing), %" PRIu64
                " mismatches\n",
                seed, conversions, failures, mismatches.count());
    EXPECT_EQ(mismatches.count(), 0u) << "seed " << seed;
}

TEST(ExtendedDifferential, WholeConversionsMatchTheX87Unit) {
    for (std::uint64_t seed : seedsForRun()) compareWholeConversions(seed);
}

}  // namespace
