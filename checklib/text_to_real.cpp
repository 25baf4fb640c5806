// Text to extended real: one scan that checks the syntax and notes where the
// digits and the exponent are, then the conversion's fixed sequence of
// extended operations. Every operation goes through the extended arithmetic
// (arithmetic/extended.h), so each rounds to nearest at 64-bit precision
// wherever this file is compiled.
#include <cstddef>
#include <cstdint>

#include "checklib/checklib.h"
#include "checklib/extended_real.h"
#include "checklib/long_numbers.h"
#include "platform/bulk_storage.h"

namespace checklib {

using namespace checklib::internal;

namespace {

using arithmetic::Extended;

// The extended values nearest to 10^(8 * 2^i), i = 0..9, as {significand,
// sign and exponent} (exponent biased by 16383): the exact integer 10^n
// rounded to 64 significant bits, ties to even. Written by
// tools/gen_powers_of_ten.py with exact integer arithmetic; the ten bytes,
// lowest first, follow each entry. 10^8 and 10^16 are exact.
constexpr Extended PowersOfTen[10] = {
    {0xBEBC200000000000, 0x4019},  // 10^8: 00 00 00 00 00 20 BC BE 19 40, exact
    {0x8E1BC9BF04000000, 0x4034},  // 10^16: 00 00 00 04 BF C9 1B 8E 34 40, exact
    {0x9DC5ADA82B70B59E, 0x4069},  // 10^32: 9E B5 70 2B A8 AD C5 9D 69 40, rounded up
    {0xC2781F49FFCFA6D5, 0x40D3},  // 10^64: D5 A6 CF FF 49 1F 78 C2 D3 40, rounded down
    {0x93BA47C980E98CE0, 0x41A8},  // 10^128: E0 8C E9 80 C9 47 BA 93 A8 41, rounded up
    {0xAA7EEBFB9DF9DE8E, 0x4351},  // 10^256: 8E DE F9 9D FB EB 7E AA 51 43, rounded up
    {0xE319A0AEA60E91C7, 0x46A3},  // 10^512: C7 91 0E A6 AE A0 19 E3 A3 46, rounded up
    {0xC976758681750C17, 0x4D48},  // 10^1024: 17 0C 75 81 86 75 76 C9 48 4D, rounded down
    {0x9E8B3B5DC53D5DE5, 0x5A92},  // 10^2048: E5 5D 3D C5 5D 3B 8B 9E 92 5A, rounded up
    {0xC46052028A20979B, 0x7525},  // 10^4096: 9B 97 20 8A 02 52 60 C4 25 75, rounded up
};
constexpr const Extended& TenTo4096 = PowersOfTen[9];

// 10^0 to 10^7, exact as integers.
constexpr std::uint32_t SmallPowersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The exponent's value must lie within +-ExponentLimit.
constexpr std::int64_t ExponentLimit = 4998;

// What the scan found in a well-formed text.
struct Number {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;  // within +-ExponentLimit
};

int decimalDigit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

int hexadecimalDigit(char c) {
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return decimalDigit(c);
}

// A cursor over the text; "taken" counts the characters passed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t taken() const { return taken_; }
    bool atEnd() const { return taken_ == text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[taken_]; }
    bool take(char c) {
        if (atEnd() || text_[taken_] != c) return false;
        ++taken_;
        return true;
    }
    void skip() { ++taken_; }
    // The characters taken since mark (at most taken).
    std::string_view since(std::size_t mark) const { return {text_.data() + mark, taken_ - mark}; }
    // The error position: 1 plus the characters taken.
    std::size_t failure() const { return taken_ + 1; }

private:
    std::string_view text_;
    std::size_t taken_ = 0;
};

// Checks the syntax and fills number. Returns 0 for a well-formed text with
// an exponent in range, otherwise the error position, 1 plus the characters
// taken: at the first character that does not fit (or one past the end when
// the text stops too early), and, for an exponent whose value is out of
// range or whose hexadecimal pattern has more than 32 significant bits, just
// past its last digit. Only the first lookedAt characters are looked at: a
// longer text fails at the next one at the latest.
std::size_t scan(std::string_view text, std::size_t lookedAt, Number& number) {
    Scanner scanner({text.data(), text.size() < lookedAt ? text.size() : lookedAt});
    while (scanner.take(' ')) {
    }
    number.negative = scanner.take('-');
    if (!number.negative) scanner.take('+');

    std::size_t mark = scanner.taken();
    while (decimalDigit(scanner.peek()) >= 0) scanner.skip();
    number.integerDigits = scanner.since(mark);
    bool point = scanner.take('.');
    mark = scanner.taken();
    while (point && decimalDigit(scanner.peek()) >= 0) scanner.skip();
    number.fractionDigits = scanner.since(mark);
    if (number.integerDigits.empty() && !point) return scanner.failure();

    if (scanner.take('E') || scanner.take('e')) {
        bool minus = scanner.take('-');
        if (!minus) scanner.take('+');
        std::int64_t value = 0;
        if (scanner.take('$')) {
            // A 32-bit two's complement pattern; leading zeros are no bits.
            if (hexadecimalDigit(scanner.peek()) < 0) return scanner.failure();
            std::uint64_t pattern = 0;
            bool tooWide = false;
            for (int digit; (digit = hexadecimalDigit(scanner.peek())) >= 0; scanner.skip()) {
                if (pattern >> 28 != 0) tooWide = true;  // a fifth hex digit past 32 bits
                pattern = (pattern << 4 | static_cast<std::uint64_t>(digit)) & 0xFFFFFFFF;
            }
            if (tooWide) return scanner.failure();
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
        } else {
            // Any number of digits: the value stops growing once past the
            // limit, so it cannot wrap around.
            if (decimalDigit(scanner.peek()) < 0) return scanner.failure();
            for (int digit; (digit = decimalDigit(scanner.peek())) >= 0; scanner.skip()) {
                if (value <= ExponentLimit) value = value * 10 + digit;
            }
        }
        if (minus) value = -value;
        if (value < -ExponentLimit || value > ExponentLimit) return scanner.failure();
        number.exponent = value;
    }

    if (scanner.taken() != text.size()) return scanner.failure();
    return 0;
}

// acc := acc * 10 + digit for each digit, each step rounded.
Extended accumulate(Extended acc, std::string_view digits) {
    const Extended ten = arithmetic::extendedFromInteger(10);
    for (char c : digits) {
        acc = arithmetic::extendedMultiply(acc, ten);
        acc = arithmetic::extendedAdd(acc, arithmetic::extendedFromInteger(static_cast<std::uint32_t>(c - '0')));
    }
    return acc;
}

}  // namespace

Conversion textToReal(std::string_view text) {
    // The flags are cleared at the start and at the end of every conversion,
    // a failed one included, and the caller's settings come back.
    arithmetic::extendedBegin();
    Number number;
    if (std::size_t position = scan(text, MaxTokenLength, number); position != 0) {
        arithmetic::extendedEnd();
        return Conversion{Real{}, static_cast<std::uint16_t>(position)};
    }

    // The digits of the integer part and then of the fraction. Exact while
    // acc stays below 2^64; beyond, every digit still takes part.
    Extended acc{};
    acc = accumulate(acc, number.integerDigits);
    acc = accumulate(acc, number.fractionDigits);

    // The scaling power: at most 4998 + 254 in magnitude, so after the one
    // step by 10^4096 it is within 4096, and m / 8 has only bits 0 to 9.
    std::int64_t k = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    if (k > 4096) {
        acc = arithmetic::extendedMultiply(acc, TenTo4096);
        k -= 4096;
    } else if (k < -4096) {
        acc = arithmetic::extendedDivide(acc, TenTo4096);
        k += 4096;
    }
    if (k != 0) {
        std::uint32_t m = static_cast<std::uint32_t>(k > 0 ? k : -k);
        Extended power = arithmetic::extendedFromInteger(SmallPowersOfTen[m % 8]);
        for (int i = 0; i < 10; ++i) {
            if ((m / 8 >> i & 1) != 0) power = arithmetic::extendedMultiply(power, PowersOfTen[i]);
        }
        acc = k > 0 ? arithmetic::extendedMultiply(acc, power) : arithmetic::extendedDivide(acc, power);
    }

    if (number.negative) acc = arithmetic::extendedNegate(acc);  // -0 stays negative zero

    // Overflow (or an invalid operation) fails; underflow to a denormal or
    // to zero does not. All characters were taken.
    if (arithmetic::extendedEnd()) return Conversion{Real{}, static_cast<std::uint16_t>(text.size() + 1)};
    return Conversion{realOf(acc), 0};
}

namespace {

// Significant digits that decide any rounding: a point halfway between two
// reals, as a decimal, ends within about 11,520 digits of its first one, so
// digits past these only tell whether the value lies above what they leave.
constexpr std::int64_t DecidingDigits = 11700;

// Limbs of 32 bits for those digits and one more (38,870 bits), and for the
// divisor 5^n that scales them down to the smallest denormal, with room to
// shift either by 74 bits.
constexpr int WideLimbs = 1300;

// Static, as everything of the library is: 5 KB, of which a conversion
// writes only what it uses.
CHECKLIB_INTERNAL_BULK constinit checklib_detail::LiteralNumberOf<WideLimbs> wideDigits{};

}  // namespace

bool checklib::internal::textToRealAnyLength(std::string_view text, Real& value) {
    Number number;
    if (scan(text, text.size(), number) != 0) return false;
    // value = (the digits as one integer) * 10^k. The first DecidingDigits
    // significant ones are kept, in steps of nine; of the rest only the
    // places count, and whether any is not zero, which adds a 1 after the
    // kept ones: enough to round as the whole does.
    checklib_detail::LiteralNumberOf<WideLimbs>& digits = wideDigits;
    digits.size = 0;
    std::int64_t significant = 0;
    std::int64_t k = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    bool droppedNonZero = false;
    std::uint32_t step = 0, stepScale = 1;
    for (std::string_view run : {number.integerDigits, number.fractionDigits}) {
        for (char c : run) {
            std::uint32_t digit = static_cast<std::uint32_t>(c - '0');
            if (significant == 0 && digit == 0) continue;  // a leading zero
            if (significant == DecidingDigits) {
                ++k;
                droppedNonZero = droppedNonZero || digit != 0;
                continue;
            }
            ++significant;
            step = step * 10 + digit;
            stepScale *= 10;
            if (stepScale == 1000000000) {
                digits.multiplyAdd(stepScale, step);
                step = 0;
                stepScale = 1;
            }
        }
    }
    if (stepScale != 1) digits.multiplyAdd(stepScale, step);
    if (droppedNonZero) {
        digits.multiplyAdd(10, 1);
        ++significant;
        --k;
    }
    Real rounded = checklib_detail::roundedDecimal(digits, significant, k);
    if ((rounded.signExponent & 0x7FFF) == 0x7FFF) return false;  // beyond the largest real
    if (number.negative) rounded.signExponent = static_cast<std::uint16_t>(rounded.signExponent | 0x8000);
    value = rounded;
    return true;
}

}  // namespace checklib
