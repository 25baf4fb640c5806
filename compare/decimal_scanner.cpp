// The float scanner: a state per grammar position, a tight loop over each
// run of digits. The first ShortDigitCount digit places from the first
// significant digit on accumulate in a 64-bit integer (times ten plus the
// digit, the cheapest chain); the zeros after the last non-zero digit are
// divided out at the end. Only a non-zero digit past those places moves the
// digits to the storage. Beyond them zeros are only counted, so trailing
// zeros never take storage, and a run of zeros is written out only once a
// non-zero digit follows it.
#include "compare/decimal_scanner.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "compare/powers_of_ten.h"

namespace compare {

namespace {

// Eight digits at once, where the machine reads memory little-endian (the
// first byte lowest): a run of digits is where a scan spends its time, and
// this takes eight of them in a few instructions instead of eight rounds of
// a loop.
constexpr bool EightAtOnce = std::endian::native == std::endian::little;

// The eight bytes at p, as an integer whose lowest byte is p[0].
std::uint64_t eightBytes(const unsigned char* p) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}

// The value of eight digits, the first the most significant: pairs, then
// quadruples, then the whole, each step one multiplication.
std::uint64_t eightDigitsValue(std::uint64_t bytes) {
    std::uint64_t digits = bytes - 0x3030303030303030;
    digits = digits * 10 + (digits >> 8);
    return (((digits & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
            (((digits >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
           32;
}

// The top bit of each of the eight bytes that is not a digit 0 to 9, exact
// for the first of them: a byte below '0' borrows into its top bit when '0'
// is taken away, one above '9' carries into it when 0x46 is added (or, from
// 0xBA on, already has it after the subtraction).
std::uint64_t nonDigits(std::uint64_t bytes) {
    return ((bytes + 0x4646464646464646) | (bytes - 0x3030303030303030)) & 0x8080808080808080;
}

// The end of the run of digits from p.
const unsigned char* digitRunEnd(const unsigned char* p, const unsigned char* end) {
    if constexpr (EightAtOnce) {
        for (; end - p >= 8; p += 8) {
            if (std::uint64_t found = nonDigits(eightBytes(p))) return p + std::countr_zero(found) / 8;
        }
    }
    while (p != end && static_cast<unsigned>(*p - '0') < 10) ++p;
    return p;
}

// Appends the significant digits [run, runEnd) to the ones in leading:
// places counts them all, count those up to the last non-zero one. False,
// with nothing changed, when they would pass ShortDigitCount places. The
// bytes [readable, readableEnd) may be read.
bool addShortRun(const unsigned char* readable, const unsigned char* readableEnd, const unsigned char* run,
                 const unsigned char* runEnd, std::uint64_t& leading, std::uint64_t& places, std::uint64_t& count) {
    std::uint64_t length = static_cast<std::uint64_t>(runEnd - run);
    if (places + length > ShortDigitCount) return false;
    const unsigned char* lastNonZero = runEnd;
    while (lastNonZero != run && lastNonZero[-1] == '0') --lastNonZero;
    if (lastNonZero != run) count = places + static_cast<std::uint64_t>(lastNonZero - run);
    places += length;
    std::uint64_t value = leading;
    if constexpr (EightAtOnce) {
        for (; runEnd - run >= 8; run += 8) value = value * 100000000 + eightDigitsValue(eightBytes(run));
        // The last rest digits as the highest of eight bytes, read where
        // they lie with the bytes before them or after them, which the
        // lowest bytes then replace with zeros.
        std::ptrdiff_t rest = runEnd - run;
        if (rest > 0 && (runEnd - readable >= 8 || readableEnd - run >= 8)) {
            std::uint64_t front = (std::uint64_t{1} << 8 * (8 - rest)) - 1;
            std::uint64_t bytes = runEnd - readable >= 8 ? eightBytes(runEnd - 8) : eightBytes(run) << 8 * (8 - rest);
            bytes = (bytes & ~front) | (0x3030303030303030u & front);
            leading = value * PowersOfTen[rest] + eightDigitsValue(bytes);
            return true;
        }
    }
    for (; run != runEnd; ++run) value = value * 10 + static_cast<unsigned>(*run - '0');
    leading = value;
    return true;
}

// The steps of shortDecimal run for every float of an output: inlined,
// where the compiler can be told so.
#if defined(__GNUC__)
#define COMPARE_SHORT_STEP [[gnu::always_inline]] inline
#else
#define COMPARE_SHORT_STEP inline
#endif

// The value of the length digits at run (any number of them, so long as
// the value stays below 2^64): eight at a time, then the last ones as the
// highest bytes of eight with zeros below. The eight bytes from each
// place read must be readable.
COMPARE_SHORT_STEP std::uint64_t digitsValue(const unsigned char* run, std::size_t length) {
    std::uint64_t value = 0;
    if constexpr (EightAtOnce) {
        for (; length >= 8; length -= 8, run += 8) value = value * 100000000 + eightDigitsValue(eightBytes(run));
        if (length == 0) return value;
        std::uint64_t front = (std::uint64_t{1} << 8 * (8 - length)) - 1;
        std::uint64_t bytes = (eightBytes(run) << 8 * (8 - length)) | (0x3030303030303030u & front);
        return value * PowersOfTen[length] + eightDigitsValue(bytes);
    }
    for (; length > 0; --length, ++run) value = value * 10 + static_cast<unsigned>(*run - '0');
    return value;
}

// The end of the run of digits from p, no further than end; the eight
// bytes from each place before end may be read.
COMPARE_SHORT_STEP const unsigned char* digitRunEndReading(const unsigned char* p, const unsigned char* end) {
    if constexpr (EightAtOnce) {
        for (; p < end; p += 8) {
            if (std::uint64_t found = nonDigits(eightBytes(p))) {
                p += std::countr_zero(found) / 8;
                return p < end ? p : end;
            }
        }
        return end;
    }
    return digitRunEnd(p, end);
}

// The number of '0' bytes that the length bytes at run begin with; the
// eight bytes from run may be read.
COMPARE_SHORT_STEP std::size_t leadingZeros(const unsigned char* run, std::size_t length) {
    std::size_t zeros = 0;
    if constexpr (EightAtOnce) {
        if (length == 0) return 0;
        std::uint64_t others = eightBytes(run) ^ 0x3030303030303030u;
        zeros = others == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(others)) / 8;
        if (zeros < 8 || zeros >= length) return zeros < length ? zeros : length;
    }
    while (zeros < length && run[zeros] == '0') ++zeros;
    return zeros;
}

#undef COMPARE_SHORT_STEP

}  // namespace

bool shortDecimal(const unsigned char* token, std::size_t length, Decimal& number) {
    const unsigned char* p = token;
    const unsigned char* end = token + length;
    if (p == end) return false;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const unsigned char* integer = p;
    p = digitRunEndReading(p, end);
    std::size_t integerLength = static_cast<std::size_t>(p - integer);
    const unsigned char* fraction = p;
    std::size_t fractionLength = 0;
    if (p != end && *p == '.') {
        fraction = ++p;
        p = digitRunEndReading(p, end);
        fractionLength = static_cast<std::size_t>(p - fraction);
    }
    if (integerLength + fractionLength == 0) return false;  // a sign or a point alone
    std::uint64_t exponent = 0;
    bool exponentNegative = false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
        const unsigned char* first = p;
        // Up to 18 digits are below ExponentLimit whatever they are.
        for (unsigned digit; p != end && (digit = *p - '0') < 10 && p - first < 18; ++p) {
            exponent = exponent * 10 + digit;
        }
        if (p == first) return false;
    }
    if (p != end) return false;

    // Zeros before the first significant digit, in the integer part and,
    // when it has no other digit, in the fraction.
    std::size_t zeros = leadingZeros(integer, integerLength);
    if (zeros == integerLength) zeros += leadingZeros(fraction, fractionLength);
    std::size_t places = integerLength + fractionLength - zeros;
    if (places > ShortDigitCount) return false;
    number = Decimal{};
    if (places == 0) return true;  // zero, whatever its sign and exponent
    // Zeros after the last non-zero digit, in the fraction and, when it has
    // no other digit, in the integer part.
    std::size_t trailing = 0;
    while (trailing < fractionLength && fraction[fractionLength - 1 - trailing] == '0') ++trailing;
    if (trailing == fractionLength) {
        while (integer[integerLength - 1 - (trailing - fractionLength)] == '0') ++trailing;
    }
    // The leading zeros add nothing to the value and the places keep it
    // below 10^19.
    std::uint64_t value = digitsValue(integer, integerLength);
    if (value != 0) value *= PowersOfTen[fractionLength];  // then the fraction has fewer than 19 places
    value += digitsValue(fraction, fractionLength);
    std::int64_t top = static_cast<std::int64_t>(integerLength) - static_cast<std::int64_t>(zeros);
    std::int64_t written = static_cast<std::int64_t>(exponent);
    number.negative = negative;
    number.digitCount = places - trailing;
    number.top = top + (exponentNegative ? -written : written);
    number.leading = trailing == 0 ? value : value / PowersOfTen[trailing];
    return true;
}

DecimalScanner::DecimalScanner(unsigned char* storage, std::size_t capacity) : storage_(storage), capacity_(capacity) {
    // The first ShortDigitCount places move to the storage at once.
    if (capacity < MinimumDigitCapacity) std::abort();
}

void DecimalScanner::start() {
    state_ = State::Start;
    negative_ = false;
    exponentNegative_ = false;
    exponentOverflow_ = false;
    spilled_ = false;
    places_ = 0;
    count_ = 0;
    written_ = 0;
    leading_ = 0;
    keptNonZero_ = 0;
    top_ = 0;
    exponent_ = 0;
}

// The scan works on local copies of the state, so that the compiler keeps
// them in registers (a store to the digit storage could alias any member),
// and passes over a run of digits in one tight loop.
// A token that comes whole in one piece and has at most ShortDigitCount
// significant digits, as nearly every float in an output does: one pass
// with nothing but the number's own values to keep, setting the state the
// general scan would have reached. False, with nothing changed, when the
// piece needs the general scan (more digits, a form outside the grammar, a
// sign or point alone).
bool DecimalScanner::feedShort(const unsigned char* at, const unsigned char* end) {
    const unsigned char* p = at;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    std::uint64_t places = 0, count = 0, leading = 0;
    std::int64_t top = 0;

    const unsigned char* zeros = p;
    while (p != end && *p == '0') ++p;  // zeros before the first significant digit
    bool digits = p != zeros;
    const unsigned char* run = p;
    p = digitRunEnd(p, end);
    if (!addShortRun(at, end, run, p, leading, places, count)) return false;
    top = p - run;
    digits = digits || p != run;

    State state = State::Integer;
    if (p != end && *p == '.') {
        ++p;
        zeros = p;
        if (places == 0) {
            while (p != end && *p == '0') ++p;  // zeros before the first significant digit
            top = zeros - p;
        }
        run = p;
        p = digitRunEnd(p, end);
        if (!addShortRun(at, end, run, p, leading, places, count)) return false;
        bool fraction = p != zeros;
        if (!digits && !fraction) return false;  // a point alone
        state = fraction ? State::Fraction : State::Point;
    } else if (!digits) {
        return false;
    }
    std::uint64_t exponent = 0;
    bool exponentNegative = false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) exponentNegative = *p++ == '-';
        const unsigned char* first = p;
        // Up to 18 digits fit in 64 bits whatever they are.
        for (unsigned digit; p != end && (digit = *p - '0') < 10 && p - first < 18; ++p) exponent = exponent * 10 + digit;
        if (p == first) return false;
        state = State::ExponentDigits;
    }
    if (p != end) return false;

    state_ = state;
    negative_ = negative;
    places_ = places;
    count_ = count;
    leading_ = leading;
    top_ = top;
    exponent_ = exponent;
    exponentNegative_ = exponentNegative;
    return true;
}

void DecimalScanner::feed(std::string_view piece) {
    const unsigned char* at = reinterpret_cast<const unsigned char*>(piece.data());
    const unsigned char* end = at + piece.size();
    if (state_ == State::Start && feedShort(at, end)) return;
    State state = state_;
    std::uint64_t places = places_, count = count_, leading = leading_;
    std::int64_t top = top_;

    // One significant digit (the first non-zero one or any after it).
    auto significant = [&](unsigned digit) {
        if (places < ShortDigitCount) {
            leading = leading * 10 + digit;
            ++places;
            if (digit != 0) count = places;
            return;
        }
        if (digit != 0) {
            count_ = count;
            leading_ = leading;
            longDigit(digit, places);
            count = places + 1;
        }
        ++places;
    };

    while (at != end) {
        unsigned c = *at;
        unsigned digit = c - '0';  // below 10 only for a digit
        switch (state) {
            case State::Start:
            case State::Signed:
                if (digit < 10) {
                    state = State::Integer;
                    continue;
                }
                if (state == State::Start && (c == '+' || c == '-')) {
                    negative_ = c == '-';
                    state = State::Signed;
                } else {
                    state = c == '.' ? State::BarePoint : State::Rejected;
                }
                break;
            case State::Integer:
                // From the first significant digit on, each digit moves the
                // point one place to the right of d1.
                for (; at != end && (digit = *at - '0') < 10; ++at) {
                    if (places == 0 && digit == 0) continue;
                    ++top;
                    significant(digit);
                }
                if (at == end) continue;
                c = *at;
                state = c == '.' ? State::Point : c == 'e' || c == 'E' ? State::ExponentMark : State::Rejected;
                break;
            case State::BarePoint:
            case State::Point:
            case State::Fraction:
                if (digit >= 10 && state == State::BarePoint) {
                    state = State::Rejected;
                    break;
                }
                // A zero before the first significant digit moves d1 one
                // place further right of the point.
                for (; at != end && (digit = *at - '0') < 10; ++at) {
                    state = State::Fraction;
                    if (places == 0 && digit == 0) {
                        --top;
                        continue;
                    }
                    significant(digit);
                }
                if (at == end) continue;
                c = *at;
                state = c == 'e' || c == 'E' ? State::ExponentMark : State::Rejected;
                break;
            case State::ExponentMark:
                if (digit < 10) {
                    state = State::ExponentDigits;
                    continue;
                }
                if (c == '+' || c == '-') {
                    exponentNegative_ = c == '-';
                    state = State::ExponentSign;
                } else {
                    state = State::Rejected;
                }
                break;
            case State::ExponentSign:
            case State::ExponentDigits:
                for (; at != end && (digit = *at - '0') < 10; ++at) {
                    state = State::ExponentDigits;
                    exponentDigit(digit);
                }
                if (at != end) state = State::Rejected;
                continue;
            case State::Rejected:
                at = end;
                continue;
        }
        ++at;
    }
    state_ = state;
    places_ = places;
    count_ = count;
    leading_ = leading;
    top_ = top;
}

// A non-zero digit at index place >= ShortDigitCount: the first
// ShortDigitCount places move from the integer to the storage (once), then
// the zeros before this digit and the digit itself are written as far as the
// capacity reaches. count_ and leading_ are current.
void DecimalScanner::longDigit(unsigned digit, std::uint64_t place) {
    if (!spilled_) {
        std::uint64_t value = leading_;
        for (std::uint64_t i = ShortDigitCount; i > 0; --i) {
            storage_[i - 1] = static_cast<unsigned char>(value % 10);
            value /= 10;
        }
        written_ = ShortDigitCount;
        keptNonZero_ = count_;
        spilled_ = true;
    }
    std::uint64_t end = std::min<std::uint64_t>(place, capacity_);
    if (written_ < end) {
        std::memset(storage_ + written_, 0, end - written_);
        written_ = end;
    }
    if (place < capacity_) {
        storage_[place] = static_cast<unsigned char>(digit);
        written_ = place + 1;
        keptNonZero_ = place + 1;
    }
}

void DecimalScanner::exponentDigit(unsigned digit) {
    if (exponentOverflow_) return;
    // Taken while it fits in 64 bits: beyond that, no digits before it (a
    // top of at most 2^63 places) can bring the number back to TopLimit.
    constexpr std::uint64_t Largest = ~std::uint64_t{0};
    if (exponent_ > (Largest - digit) / 10) {
        exponentOverflow_ = true;
        return;
    }
    exponent_ = exponent_ * 10 + digit;
}

namespace {

// top + exponent, or - exponent when negative, on the magnitudes, so that
// nothing overflows: the Scale it falls in, and the sum when Normal.
Scale topWithExponent(std::int64_t top, std::uint64_t exponent, bool negative, std::int64_t& sum) {
    constexpr std::uint64_t Limit = static_cast<std::uint64_t>(TopLimit);
    if (exponent <= Limit && top >= -TopLimit && top <= TopLimit) {
        // As nearly always: both within 2 * 10^18, so the sum fits in 64 bits.
        std::int64_t exact = negative ? top - static_cast<std::int64_t>(exponent) : top + static_cast<std::int64_t>(exponent);
        if (exact > TopLimit) return Scale::Huge;
        if (exact < -TopLimit) return Scale::Tiny;
        sum = exact;
        return Scale::Normal;
    }
    bool topNegative = top < 0;
    std::uint64_t topMagnitude = topNegative ? 0 - static_cast<std::uint64_t>(top) : static_cast<std::uint64_t>(top);
    bool sumNegative;
    std::uint64_t magnitude;
    if (topNegative == negative || topMagnitude == 0 || exponent == 0) {
        sumNegative = topMagnitude != 0 ? topNegative : negative;
        if (topMagnitude > Limit || exponent > Limit - topMagnitude) return sumNegative ? Scale::Tiny : Scale::Huge;
        magnitude = topMagnitude + exponent;
    } else if (topMagnitude >= exponent) {
        sumNegative = topNegative;
        magnitude = topMagnitude - exponent;
    } else {
        sumNegative = negative;
        magnitude = exponent - topMagnitude;
    }
    if (magnitude > Limit) return sumNegative ? Scale::Tiny : Scale::Huge;
    sum = sumNegative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return Scale::Normal;
}

}  // namespace

bool DecimalScanner::finish() {
    bool accepted = state_ == State::Integer || state_ == State::Point || state_ == State::Fraction ||
                    state_ == State::ExponentDigits;
    state_ = State::Rejected;
    number_ = Decimal{};
    if (!accepted) return false;
    if (count_ == 0) return true;  // zero, whatever its sign and exponent
    number_.negative = negative_;
    number_.digitCount = count_;
    if (exponentOverflow_) {
        number_.scale = exponentNegative_ ? Scale::Tiny : Scale::Huge;
    } else {
        number_.scale = topWithExponent(top_, exponent_, exponentNegative_, number_.top);
    }
    if (!spilled_) {
        // The integer holds the first min(places, 19) places, zeros after
        // the last non-zero digit included. Mostly there are none, and a
        // division is slow.
        std::uint64_t zeros = std::min(places_, ShortDigitCount) - count_;
        number_.leading = zeros == 0 ? leading_ : leading_ / PowersOfTen[zeros];
    } else {
        number_.digits = storage_;
        number_.keptCount = keptNonZero_;
        number_.truncated = count_ > capacity_;
        number_.keptPlaces = std::min<std::uint64_t>(count_, capacity_);
    }
    return true;
}

}  // namespace compare
