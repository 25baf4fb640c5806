// Extended arithmetic in software: the results of the x87 unit at 64-bit
// precision, round to nearest and every exception masked, bit for bit, from
// 64-bit integers alone.
//
// Every operation works on exact values and rounds once. A finite operand is
// unpacked to a significand with its top bit set and an unbounded biased
// exponent (a denormal gets an exponent below 1); a result is rounded from a
// 128-bit significand whose lowest bit also stands for every bit lost below
// it, which keeps ties and exact results apart from the rest.
//
// Encodings are read as the x87 unit reads them: a pseudo-denormal (exponent
// 0, integer bit set) is the value its bits give at the denormal exponent;
// an unnormal (exponent 1 to 0x7FFE, integer bit clear), a pseudo-infinity
// and a pseudo-NaN (exponent 0x7FFF, integer bit clear) are unsupported
// operands, which make any operation invalid.
#include <bit>
#include <utility>

#include "arithmetic/extended.h"
#include "arithmetic/wide_arithmetic.h"

namespace checklib::internal::arithmetic::software {

using wide::Wide;

namespace {

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;  // infinities and NaNs
constexpr std::uint64_t IntegerBit = 0x8000000000000000;
constexpr std::uint64_t QuietBit = 0x4000000000000000;
constexpr std::uint16_t SignBit = 0x8000;

// The unit's default NaN ("real indefinite"): negative, quiet, payload 0.
constexpr Extended DefaultNaN{0xC000000000000000, 0xFFFF};

// The flags of the current session. They stand for the unit's status word,
// which is per thread of execution; this program has one thread.
bool overflowFlag = false;
bool invalidFlag = false;

enum class Kind { Zero, Finite, Infinity, QuietNaN, SignallingNaN, Unsupported };

// A finite value is significand * 2^(exponent - Bias - 63), the significand
// with its top bit set.
struct Unpacked {
    Kind kind;
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(Extended x) {
    bool negative = (x.signExponent & SignBit) != 0;
    int exponent = x.signExponent & MaxExponent;
    std::uint64_t significand = x.significand;
    if (exponent == MaxExponent) {
        if (!(significand & IntegerBit)) return {Kind::Unsupported, negative, exponent, significand};
        if ((significand << 1) == 0) return {Kind::Infinity, negative, exponent, significand};
        Kind nan = (significand & QuietBit) ? Kind::QuietNaN : Kind::SignallingNaN;
        return {nan, negative, exponent, significand};
    }
    if (exponent == 0) {
        if (significand == 0) return {Kind::Zero, negative, 0, 0};
        // Denormals and pseudo-denormals alike count at exponent 1.
        int shift = std::countl_zero(significand);
        return {Kind::Finite, negative, 1 - shift, significand << shift};
    }
    if (!(significand & IntegerBit)) return {Kind::Unsupported, negative, exponent, significand};
    return {Kind::Finite, negative, exponent, significand};
}

bool isNaN(Kind kind) { return kind == Kind::QuietNaN || kind == Kind::SignallingNaN; }

Extended signedZero(bool negative) { return {0, static_cast<std::uint16_t>(negative ? SignBit : 0)}; }

Extended infinity(bool negative) {
    return {IntegerBit, static_cast<std::uint16_t>((negative ? SignBit : 0) | MaxExponent)};
}

Extended invalid() {
    invalidFlag = true;
    return DefaultNaN;
}

Extended quieted(Extended nan) { return {nan.significand | QuietBit, nan.signExponent}; }

// The result when an operand is unsupported or a NaN, as the unit chooses
// it: an unsupported operand gives the default NaN; otherwise a quiet NaN
// operand wins over a signalling one, then the larger significand, then the
// positive one of two equal significands; the result is quiet, and a
// signalling operand makes the operation invalid. False when neither
// operand is special in this way.
bool specialOperands(Extended a, Kind aKind, Extended b, Kind bKind, Extended& result) {
    if (aKind == Kind::Unsupported || bKind == Kind::Unsupported) {
        result = invalid();
        return true;
    }
    bool aNaN = isNaN(aKind), bNaN = isNaN(bKind);
    if (!aNaN && !bNaN) return false;
    if (aKind == Kind::SignallingNaN || bKind == Kind::SignallingNaN) invalidFlag = true;
    if (!bNaN) {
        result = quieted(a);
    } else if (!aNaN) {
        result = quieted(b);
    } else if (aKind != bKind) {
        result = quieted(aKind == Kind::QuietNaN ? a : b);
    } else if (a.significand != b.significand) {
        result = quieted(a.significand > b.significand ? a : b);
    } else {
        result = quieted((a.signExponent & SignBit) ? b : a);
    }
    return true;
}

// Rounds (-1)^negative * m * 2^(exponent - Bias - 127) to nearest, ties to
// even, where m has its top bit set and its lowest bit is jammed (set when
// anything nonzero was lost below it). Below the normal range the value is
// first shifted to the denormal exponent and then rounded once, as the unit
// does with underflow masked; a denormal that rounds up to 2^63 units is the
// smallest normal. Past the largest finite value the result is an infinity
// and the overflow flag is set.
Extended rounded(bool negative, int exponent, Wide m) {
    if (exponent < 1) {
        m = wide::shiftRightJam(m, 1 - exponent);
        exponent = 1;
    }
    std::uint64_t kept = m.high;
    constexpr std::uint64_t Half = 0x8000000000000000;  // half a unit of the last place kept
    if (m.low > Half || (m.low == Half && (kept & 1))) {
        if (++kept == 0) {
            kept = IntegerBit;
            ++exponent;
        }
    }
    if (!(kept & IntegerBit)) exponent = 0;  // a denormal, or zero
    if (exponent >= MaxExponent) {
        overflowFlag = true;
        return infinity(negative);
    }
    return {kept, static_cast<std::uint16_t>((negative ? SignBit : 0) | exponent)};
}

// A finite value written back in its canonical encoding (exact).
Extended pack(const Unpacked& x) { return rounded(x.negative, x.exponent, Wide{x.significand, 0}); }

bool magnitudeLess(const Unpacked& a, const Unpacked& b) {
    return a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
}

// a + b with b's sign flipped when subtract is set. NaN operands are chosen
// before the flip: the unit returns them with the sign they came with.
Extended addOrSubtract(Extended aBits, Extended bBits, bool subtract) {
    Unpacked a = unpack(aBits), b = unpack(bBits);
    Extended special;
    if (specialOperands(aBits, a.kind, bBits, b.kind, special)) return special;
    b.negative = b.negative != subtract;

    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        if (a.kind == Kind::Infinity && b.kind == Kind::Infinity && a.negative != b.negative) return invalid();
        return infinity(a.kind == Kind::Infinity ? a.negative : b.negative);
    }
    if (a.kind == Kind::Zero && b.kind == Kind::Zero) return signedZero(a.negative && b.negative);
    if (a.kind == Kind::Zero) return pack(b);
    if (b.kind == Kind::Zero) return pack(a);

    if (magnitudeLess(a, b)) std::swap(a, b);
    // Both significands sit one bit below the top of 128 bits, leaving room
    // for the carry of a sum; b is shifted to a's exponent with its lost bits
    // jammed. Where the shift loses bits (two or more places) a difference
    // needs at most one place of normalisation, so the jammed bit stays far
    // below the rounding point.
    Wide aWide = wide::shiftRightJam(Wide{a.significand, 0}, 1);
    Wide bWide = wide::shiftRightJam(Wide{b.significand, 0}, 1 + (a.exponent - b.exponent));
    bool effectiveSubtract = a.negative != b.negative;
    Wide sum = effectiveSubtract ? wide::subtract(aWide, bWide) : wide::add(aWide, bWide);
    if (wide::isZero(sum)) return signedZero(false);  // x - x is +0 when rounding to nearest
    int shift = wide::countLeadingZeros(sum);
    return rounded(a.negative, a.exponent + 1 - shift, wide::shiftLeft(sum, shift));
}

}  // namespace

void extendedBegin() {
    overflowFlag = false;
    invalidFlag = false;
}

bool extendedEnd() {
    bool happened = overflowFlag || invalidFlag;
    overflowFlag = false;
    invalidFlag = false;
    return happened;
}

Extended extendedFromInteger(std::uint32_t value) {
    if (value == 0) return signedZero(false);
    int shift = std::countl_zero(static_cast<std::uint64_t>(value));
    return {static_cast<std::uint64_t>(value) << shift, static_cast<std::uint16_t>(Bias + 63 - shift)};
}

Extended extendedAdd(Extended a, Extended b) { return addOrSubtract(a, b, false); }

Extended extendedSubtract(Extended a, Extended b) { return addOrSubtract(a, b, true); }

Extended extendedMultiply(Extended aBits, Extended bBits) {
    Unpacked a = unpack(aBits), b = unpack(bBits);
    Extended special;
    if (specialOperands(aBits, a.kind, bBits, b.kind, special)) return special;
    bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinity || b.kind == Kind::Infinity) {
        if (a.kind == Kind::Zero || b.kind == Kind::Zero) return invalid();
        return infinity(negative);
    }
    if (a.kind == Kind::Zero || b.kind == Kind::Zero) return signedZero(negative);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    Wide product = wide::multiply(a.significand, b.significand);
    int shift = product.high >> 63 ? 0 : 1;
    return rounded(negative, a.exponent + b.exponent - Bias + 1 - shift, wide::shiftLeft(product, shift));
}

Extended extendedDivide(Extended aBits, Extended bBits) {
    Unpacked a = unpack(aBits), b = unpack(bBits);
    Extended special;
    if (specialOperands(aBits, a.kind, bBits, b.kind, special)) return special;
    bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinity) return b.kind == Kind::Infinity ? invalid() : infinity(negative);
    if (b.kind == Kind::Infinity) return signedZero(negative);
    if (b.kind == Kind::Zero) {
        // 0/0 is invalid; x/0 is an infinity (the unit's zero-divide flag,
        // which no session reports).
        return a.kind == Kind::Zero ? invalid() : infinity(negative);
    }
    if (a.kind == Kind::Zero) return signedZero(negative);
    // The quotient a/b * 2^128 by long division, 64 bits a step: an integer
    // bit (a >= b), then two words of fraction, and whether a remainder is left.
    std::uint64_t integer = a.significand >= b.significand ? 1 : 0;
    std::uint64_t remainder = a.significand - (integer ? b.significand : 0);
    wide::QuotientRemainder first = wide::divide(remainder, 0, b.significand);
    wide::QuotientRemainder second = wide::divide(first.remainder, 0, b.significand);
    Wide quotient{first.quotient, second.quotient};
    bool inexact = second.remainder != 0;
    int exponent = a.exponent - b.exponent + Bias;
    if (integer) {
        // 2^128 <= quotient < 2^129: bring the integer bit in from the top.
        quotient = wide::shiftRightJam(quotient, 1);
        quotient.high |= IntegerBit;
    } else {
        // a < b: the fraction has its top bit set, one place down.
        --exponent;
    }
    if (inexact) quotient.low |= 1;
    return rounded(negative, exponent, quotient);
}

Extended extendedSquareRoot(Extended aBits) {
    Unpacked a = unpack(aBits);
    Extended special;
    if (specialOperands(aBits, a.kind, aBits, a.kind, special)) return special;
    if (a.kind == Kind::Zero) return aBits;  // sqrt(-0) is -0
    if (a.negative) return invalid();
    if (a.kind == Kind::Infinity) return aBits;
    // a = m * 2^E with E = exponent - Bias - 63. With X = m * 2^t, t = 65 or
    // 66 so that E - t is even, X lies in [2^128, 2^130), its integer square
    // root q in [2^64, 2^65), and sqrt(a) = sqrt(X) * 2^((E - t) / 2).
    int e = a.exponent - Bias - 63;
    int t = (e - 65) % 2 == 0 ? 65 : 66;
    // X's bits two at a time from the top (bits 129 and 128 first), one
    // root bit per step: the remainder stays below 2q + 1 < 2^66, so it and
    // the trial value 4q + 1 fit in 128 bits.
    auto bitOfX = [&](int j) -> std::uint64_t {
        int i = j - t;
        return i >= 0 && i < 64 ? a.significand >> i & 1 : 0;
    };
    Wide remainder{}, root{};
    for (int pair = 64; pair >= 0; --pair) {
        remainder = wide::shiftLeft(remainder, 2);
        remainder.low |= bitOfX(2 * pair + 1) << 1 | bitOfX(2 * pair);
        Wide trial = wide::shiftLeft(root, 2);
        trial.low |= 1;
        root = wide::shiftLeft(root, 1);
        bool below = remainder.high != trial.high ? remainder.high < trial.high : remainder.low < trial.low;
        if (!below) {
            remainder = wide::subtract(remainder, trial);
            root.low |= 1;
        }
    }
    // root has 65 bits: move its top bit to bit 127 and jam the remainder.
    Wide m = wide::shiftLeft(root, 63);
    if (!wide::isZero(remainder)) m.low |= 1;
    return rounded(false, (e - t) / 2 + Bias + 64, m);
}

Extended extendedNegate(Extended a) { return {a.significand, static_cast<std::uint16_t>(a.signExponent ^ SignBit)}; }

Extended extendedMagnitude(Extended a) {
    return {a.significand, static_cast<std::uint16_t>(a.signExponent & ~SignBit)};
}

bool extendedLess(Extended aBits, Extended bBits) {
    Unpacked a = unpack(aBits), b = unpack(bBits);
    // Unordered. As in the unit's unordered compare, only a signalling NaN or
    // an unsupported operand makes it invalid.
    if (a.kind == Kind::Unsupported || b.kind == Kind::Unsupported || a.kind == Kind::SignallingNaN ||
        b.kind == Kind::SignallingNaN) {
        invalidFlag = true;
        return false;
    }
    if (a.kind == Kind::QuietNaN || b.kind == Kind::QuietNaN) return false;
    if (a.kind == Kind::Zero && b.kind == Kind::Zero) return false;  // -0 == +0
    if (a.negative != b.negative) return a.negative;
    // Same sign: order the magnitudes, zeros below everything and infinities
    // above, then turn the order round for negatives.
    auto rank = [](const Unpacked& x) { return x.kind == Kind::Zero ? 0 : x.kind == Kind::Finite ? 1 : 2; };
    bool less;
    if (rank(a) != rank(b)) {
        less = rank(a) < rank(b);
    } else if (a.kind != Kind::Finite) {
        return false;  // equal zeros or equal infinities
    } else {
        if (a.exponent == b.exponent && a.significand == b.significand) return false;
        less = magnitudeLess(a, b);
    }
    return a.negative ? !less : less;
}

Order extendedCompare(Extended a, Extended b) {
    if (software::extendedLess(a, b)) return Order::Less;
    if (software::extendedLess(b, a)) return Order::Greater;
    Kind aKind = unpack(a).kind, bKind = unpack(b).kind;
    // Neither is less: equal, unless unordered (extendedLess flagged what
    // is invalid already).
    auto unordered = [](Kind kind) { return kind == Kind::Unsupported || isNaN(kind); };
    return unordered(aKind) || unordered(bKind) ? Order::Unordered : Order::Equal;
}

namespace {

constexpr int DoubleBias = 1023;
constexpr int DoubleMaxExponent = 0x7FF;
constexpr std::uint64_t DoubleFraction = 0x000FFFFFFFFFFFFF;
constexpr std::uint64_t DoubleQuietBit = 0x0008000000000000;
constexpr std::uint64_t DoubleSignBit = 0x8000000000000000;

}  // namespace

std::uint64_t extendedToDouble(Extended aBits) {
    Unpacked a = unpack(aBits);
    std::uint64_t sign = a.negative ? DoubleSignBit : 0;
    constexpr std::uint64_t DoubleInfinity = std::uint64_t{DoubleMaxExponent} << 52;
    switch (a.kind) {
        case Kind::Unsupported:
            invalidFlag = true;
            return DoubleSignBit | DoubleInfinity | DoubleQuietBit;  // the default NaN
        case Kind::SignallingNaN:
        case Kind::QuietNaN:
            // The fraction's top 52 bits, quieted.
            if (a.kind == Kind::SignallingNaN) invalidFlag = true;
            return sign | DoubleInfinity | DoubleQuietBit | (a.significand >> 11 & DoubleFraction);
        case Kind::Infinity: return sign | DoubleInfinity;
        case Kind::Zero: return sign;
        case Kind::Finite: break;
    }
    // The double's biased exponent for the significand's top bit. Below the
    // normal range the significand is first shifted to the denormal exponent,
    // its lost bits jammed, and then rounded once.
    int exponent = a.exponent - Bias + DoubleBias;
    Wide m{a.significand, 0};
    if (exponent < 1) {
        m = wide::shiftRightJam(m, 1 - exponent);
        exponent = 1;
    }
    std::uint64_t kept = m.high >> 11;
    std::uint64_t lost = m.high & 0x7FF;  // with m.low below them
    constexpr std::uint64_t Half = 0x400;
    if (lost > Half || (lost == Half && (m.low != 0 || (kept & 1)))) {
        if (++kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++exponent;
        }
    }
    if (!(kept >> 52)) exponent = 0;  // a denormal, or zero
    if (exponent >= DoubleMaxExponent) {
        overflowFlag = true;
        return sign | DoubleInfinity;
    }
    return sign | std::uint64_t(exponent) << 52 | (kept & DoubleFraction);
}

Extended extendedFromDouble(std::uint64_t bits) {
    bool negative = (bits & DoubleSignBit) != 0;
    int exponent = static_cast<int>(bits >> 52 & DoubleMaxExponent);
    std::uint64_t fraction = bits & DoubleFraction;
    std::uint16_t sign = negative ? SignBit : 0;
    if (exponent == DoubleMaxExponent) {
        if (fraction == 0) return infinity(negative);
        if (!(fraction & DoubleQuietBit)) invalidFlag = true;
        return {IntegerBit | QuietBit | fraction << 11, static_cast<std::uint16_t>(sign | MaxExponent)};
    }
    if (exponent == 0) {
        if (fraction == 0) return signedZero(negative);
        // fraction * 2^-1074, normalised: every double denormal is an
        // extended normal.
        int shift = std::countl_zero(fraction);
        return {fraction << shift, static_cast<std::uint16_t>(sign | (Bias + 63 - 1074 - shift))};
    }
    return {IntegerBit | fraction << 11, static_cast<std::uint16_t>(sign | (exponent - DoubleBias + Bias))};
}

}  // namespace checklib::internal::arithmetic::software
