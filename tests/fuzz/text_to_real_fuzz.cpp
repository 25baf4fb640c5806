// libFuzzer target for textToReal: any bytes (up to a token's 255) give a
// number or a failure, never a crash or undefined behaviour; the x87 state
// is the caller's afterwards; a failure has value 0 and a position within
// the text or one past it; a success is finite; and for texts of at most 19
// digits with |k| <= 27 the value is glibc's correctly rounded strtold.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "arithmetic/extended.h"
#include "checklib/checklib.h"
#include "tests/support/x87_state.h"

// The library's internal layers, by their short names.
namespace arithmetic = checklib::internal::arithmetic;

static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 format");

namespace {

[[noreturn]] void finding(const char* what, std::string_view text) {
    std::fprintf(stderr, "text_to_real_fuzz: %s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

// The text read plainly, apart from the conversion's own scanner: whether
// the syntax holds, and for a decimal exponent the digits and k.
struct Plain {
    bool wellFormed = false;
    bool hexExponent = false;
    bool negative = false;
    std::string digits;
    long long k = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

Plain readPlainly(std::string_view t) {
    Plain p;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) p.negative = t[i++] == '-';
    bool any = false;
    long long fraction = 0;
    while (i < t.size() && isDigit(t[i])) p.digits += t[i++], any = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        any = true;
        while (i < t.size() && isDigit(t[i])) p.digits += t[i++], ++fraction;
    }
    if (!any) return p;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
        if (i < t.size() && t[i] == '$') {
            ++i;
            p.hexExponent = true;
            if (i == t.size() || !isHex(t[i])) return p;
            while (i < t.size() && isHex(t[i])) ++i;
        } else {
            if (i == t.size() || !isDigit(t[i])) return p;
            for (; i < t.size() && isDigit(t[i]); ++i) {
                if (exponent < 1000000) exponent = exponent * 10 + (t[i] - '0');
            }
        }
        if (minus) exponent = -exponent;
    }
    p.wellFormed = i == t.size();
    p.k = exponent - fraction;
    return p;
}

bool isZero(Real value) { return value.significand == 0 && value.signExponent == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxTokenLength) return -1;  // not a token: keep it out of the corpus
    std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::uint16_t control = controlWord();
    Conversion c = textToReal(text);
    if (controlWord() != control) finding("control word changed", text);
    if (exceptionFlags() != 0) finding("x87 flag left set", text);

    Plain plain = readPlainly(text);
    if (c.errorPosition != 0) {
        if (c.errorPosition > size + 1) finding("error position past the end", text);
        if (!isZero(c.value)) finding("failure with a value", text);
        if (!plain.wellFormed) return 0;
    } else {
        if (!plain.wellFormed) finding("malformed text accepted", text);
        if ((c.value.signExponent & 0x7FFF) == 0x7FFF) finding("infinity or NaN accepted", text);
    }

    // The oracle: at most 19 digits and |k| <= 27 make every step exact but
    // the last, so the result is the correctly rounded value.
    if (plain.wellFormed && !plain.hexExponent && plain.digits.size() <= 19 && plain.k >= -27 && plain.k <= 27) {
        if (c.errorPosition != 0) finding("a plain short number failed", text);
        std::string spelled = (plain.negative ? "-" : "") + (plain.digits.empty() ? "0" : plain.digits) + "e" +
                              std::to_string(plain.k);
        long double expected = std::strtold(spelled.c_str(), nullptr);
        unsigned char want[10], got[10];
        std::memcpy(want, &expected, 10);
        arithmetic::extendedToBytes({c.value.significand, c.value.signExponent}, got);
        if (std::memcmp(want, got, 10) != 0) finding("differs from strtold", text);
    }
    return 0;
}
