// Floats of a token as exact decimals. A token arrives as consecutive pieces
// of any size; the scanner checks it against the float grammar
//
//     [+|-] (digits* "." digits+ | digits+ "." | digits+) [(e|E) [+|-] digits+]
//
// (no inf, nan, hexadecimal or commas) and records the number exactly: sign,
// significant digits and a decimal exponent. The result never depends on
// where the token was split. Nothing is allocated: the digits go to storage
// the caller supplies, and only the places of digits seen are written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace compare {

// Significant digits a number keeps in a DigitStorage.
constexpr std::size_t DigitCapacity = std::size_t{1} << 20;

// The least capacity a scanner takes.
constexpr std::size_t MinimumDigitCapacity = 20;

// Up to this many significant digits are held in one 64-bit integer
// (10^19 - 1 < 2^64) and never touch the storage.
constexpr std::uint64_t ShortDigitCount = 19;

// A number's exponent (top, below) is taken exactly when its magnitude is
// at most this: whatever the written exponent, the digits before it and the
// zeros after the point move it first, so 0.1e1000000000000000001 and
// 1e1000000000000000000 are the same Normal value. The engine's sums of
// exponents stay far inside 64 bits.
constexpr std::int64_t TopLimit = 2000000000000000000;

enum class Scale : std::uint8_t {
    Normal,  // zero, or non-zero with an exact decimal exponent
    Huge,    // non-zero with a top above +TopLimit: beyond every Normal value
    Tiny,    // non-zero with a top below -TopLimit: nearer zero than every non-zero Normal value
};

// A number as an exact decimal: sign * 0.d1 d2 ... dn * 10^top with d1 and dn
// non-zero (leading zeros dropped, trailing zeros folded into top). Negative
// zero is zero. For a Huge or Tiny number only negative is meaningful.
struct Decimal {
    bool negative = false;        // never set for zero
    Scale scale = Scale::Normal;
    std::uint64_t digitCount = 0; // n; 0 for zero
    std::int64_t top = 0;         // the exponent of 0.d1 d2 ...; 0 for zero
    std::uint64_t leading = 0;    // n <= ShortDigitCount: d1 ... dn as an integer
    // n > ShortDigitCount: the kept digits d1 d2 ..., values 0 to 9 (not
    // characters), and how many there are, the last one non-zero. All n of
    // them unless truncated.
    const unsigned char* digits = nullptr;
    std::uint64_t keptCount = 0;
    // More significant digits than the storage holds: only the first
    // keptPlaces places were kept (keptCount digits, after dropping the kept
    // zeros at the end), and the dropped ones hold a non-zero digit, so the
    // value lies strictly between the kept digits and the kept digits plus
    // 10^(top - keptPlaces). keptPlaces is n when nothing was dropped.
    bool truncated = false;
    std::uint64_t keptPlaces = 0;

    bool isZero() const { return scale == Scale::Normal && digitCount == 0; }
    // -1, 0 or 1: the sign of the value.
    int sign() const { return isZero() ? 0 : negative ? -1 : 1; }
};

// Storage for the digits of one number of up to DigitCapacity significant
// digits (1 MiB). Static or otherwise long-lived: it is too large for a stack.
struct DigitStorage {
    unsigned char digits[DigitCapacity];
};

// A whole token of at most ShortDigitCount significant digit places and an
// exponent of at most 18 digits, as nearly every float in an output is: its
// value exactly as DecimalScanner gives it, in one pass that keeps no state.
// False when the token needs the scanner (more digits, a longer exponent,
// or a text outside the grammar); number is then unspecified. The eight
// bytes after the token must be readable too (they are not looked at).
bool shortDecimal(const unsigned char* token, std::size_t length, Decimal& number);

class DecimalScanner {
public:
    // Keeps up to capacity digits in storage[0, capacity); capacity must be
    // at least MinimumDigitCapacity (a smaller one aborts). The storage must
    // outlive the scanner and every Decimal it gives.
    DecimalScanner(unsigned char* storage, std::size_t capacity);
    explicit DecimalScanner(DigitStorage& storage) : DecimalScanner(storage.digits, DigitCapacity) {}

    // Begins a token; the previous number's digits may be overwritten from
    // here on. Cheap: touches no storage.
    void start();

    // The next bytes of the token. After the token has left the grammar
    // further bytes are ignored.
    void feed(std::string_view piece);

    // Ends the token: true when it matched the grammar whole (an empty token
    // does not). Then number() holds its value until the next start().
    bool finish();

    const Decimal& number() const { return number_; }

private:
    enum class State : std::uint8_t {
        Start,            // nothing yet
        Signed,           // after the sign
        Integer,          // in the digits before a point (accepting)
        BarePoint,        // a point with no digit before it
        Point,            // a point after digits (accepting)
        Fraction,         // in the digits after the point (accepting)
        ExponentMark,     // after e or E
        ExponentSign,     // after the exponent's sign
        ExponentDigits,   // in the exponent's digits (accepting)
        Rejected,         // left the grammar
    };

    bool feedShort(const unsigned char* at, const unsigned char* end);
    void longDigit(unsigned digit, std::uint64_t place);
    void exponentDigit(unsigned digit);

    unsigned char* storage_;
    std::size_t capacity_;
    State state_ = State::Start;
    bool negative_ = false;
    bool exponentNegative_ = false;
    bool exponentOverflow_ = false;
    bool spilled_ = false;            // the digits live in the storage
    std::uint64_t places_ = 0;        // digit places from the first significant digit on
    std::uint64_t count_ = 0;         // of them, up to the last non-zero digit
    std::uint64_t leading_ = 0;       // the first min(places_, ShortDigitCount) of them
    std::uint64_t written_ = 0;       // places written to the storage
    std::uint64_t keptNonZero_ = 0;   // stored places up to the last non-zero digit
    std::int64_t top_ = 0;            // the exponent of 0.d1 d2 ... before the written exponent
    std::uint64_t exponent_ = 0;      // the written exponent's magnitude, while it fits (else exponentOverflow_)
    Decimal number_;
};

}  // namespace compare
