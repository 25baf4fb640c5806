// testOutput, a generator's writer: the test's bytes in one buffer of the
// library's own, written to standard output when it is full and at every
// way out; integers in decimal, those below 10^8 as one word of digits
// (an edge's two ends side by side in one vector where SSE2 is there), the
// others two digits at a time.
#include <bit>
#include <cstdint>
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/generation.h"
#include "platform/bulk_storage.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

TestWriter testOutput;

namespace {

constexpr std::size_t WriterBufferSize = 64 * 1024;
CHECKLIB_INTERNAL_BULK char writerBuffer[WriterBufferSize];
bool writerOn = false;  // a generator's: the bytes go to standard output
bool writerFailed = false;   // a write failed: nothing more is written

// "00" to "99".
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 10^0 to 10^19.
constexpr std::uint64_t IntegerPowersOfTen[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000,
                                         1000000000000000000,
                                         10000000000000000000u};

// The longest integer's text: a sign and 20 digits.
constexpr std::size_t IntegerRoom = 21;

}  // namespace

void checklib::internal::startTestOutput() { writerOn = true; }

bool TestWriter::flush() {
    if (destination_ != nullptr) {
        bool written = true;
        if (next_ != nullptr && next_ != destination_->buffer) {
            written = destination_->write(destination_->buffer, static_cast<std::size_t>(next_ - destination_->buffer));
        }
        next_ = destination_->buffer;
        end_ = destination_->buffer + destination_->size;
        return written;
    }
    if (next_ != nullptr && next_ != writerBuffer) {
        std::size_t length = static_cast<std::size_t>(next_ - writerBuffer);
        if (writerOn && !writerFailed && !platform::writeBlock(platform::standardOutput(), writerBuffer, length)) {
            writerFailed = true;
        }
    }
    next_ = writerBuffer;
    end_ = writerBuffer + WriterBufferSize;
    return !writerFailed;
}

void TestWriter::makeRoom() {
    if (!flush()) {
        if (destination_ != nullptr) finishCheck(Fail, destination_->failure);
        if (writerOn) finishCheck(Fail, "cannot write the test to standard output");
    }
}

void TestWriter::put(std::string_view text) {
    while (!text.empty()) {
        if (next_ == end_) makeRoom();
        std::size_t room = static_cast<std::size_t>(end_ - next_);
        std::size_t piece = text.size() < room ? text.size() : room;
        std::memcpy(next_, text.data(), piece);
        next_ += piece;
        text.remove_prefix(piece);
    }
}

namespace {

// The text of a value below 10^8 from its digits, one in each byte of the
// word, the first lowest, leading zeros too (a little-endian machine's):
// the word shifted past the leading zeros but the last digit, stored at
// once (the room for a whole integer is there); where the text ends.
inline char* digitWordText(char* at, std::uint64_t digits) {
    int zeros = std::countr_zero(digits | std::uint64_t{1} << 56) / 8;
    std::uint64_t text = (digits + 0x3030303030303030) >> (8 * zeros);
    std::memcpy(at, &text, 8);
    return at + 8 - zeros;
}

// magnitude's digits written from at; where they end.
inline char* decimalText(char* at, std::uint64_t magnitude) {
    if constexpr (std::endian::native == std::endian::little) {
        if (magnitude < 100000000) {
            // The halves' 4 digits in 32-bit lanes, split into 2 digits in
            // 16-bit lanes, then into one in each byte (x * 5243 >> 19 is x
            // / 100 below 43699, x * 103 >> 10 is x / 10 below 179, neither
            // reaching past its lane).
            std::uint64_t halves = magnitude / 10000 | (magnitude % 10000) << 32;
            std::uint64_t hundreds = (halves * 5243 >> 19) & 0x0000007F0000007F;
            std::uint64_t pairs = hundreds | (halves - 100 * hundreds) << 16;
            std::uint64_t tens = (pairs * 103 >> 10) & 0x000F000F000F000F;
            return digitWordText(at, tens | (pairs - 10 * tens) << 8);
        }
    }
    // The digits' count first, so that they are written in place, two at a
    // time from the last.
    // The count from the bit width (1233 / 4096 just above log10(2)): that
    // of 2^(width - 1), one short of the value's own at most. magnitude | 1
    // has as many digits as magnitude, and at least one.
    std::uint64_t odd = magnitude | 1;
    int length = static_cast<int>(std::bit_width(odd) * 1233 >> 12);
    if (odd >= IntegerPowersOfTen[length]) ++length;
    char* end = at + length;
    at = end;
    while (magnitude >= 100) {
        std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        at -= 2;
        at[0] = DigitPairs[pair];
        at[1] = DigitPairs[pair + 1];
    }
    if (magnitude >= 10) {
        at[-2] = DigitPairs[magnitude * 2];
        at[-1] = DigitPairs[magnitude * 2 + 1];
    } else {
        at[-1] = static_cast<char>('0' + magnitude);
    }
    return end;
}

inline char* integerText(char* at, std::int64_t value) {
    if (value >= 0) return decimalText(at, static_cast<std::uint64_t>(value));
    *at = '-';
    return decimalText(at + 1, 0 - static_cast<std::uint64_t>(value));
}

#if defined(__GNUC__) && defined(__SSE2__)
// Both ends of an edge, each below 10^8, split as decimalText splits one,
// side by side in the lanes of one vector (SSE2's, through the compiler's
// builtins: its intrinsics' header is among the largest a program would
// include): the digit words of u and v.
typedef unsigned long long Words2 __attribute__((vector_size(16)));
typedef unsigned Lanes4 __attribute__((vector_size(16)));
typedef unsigned short Lanes8 __attribute__((vector_size(16)));
typedef int SignedLanes4 __attribute__((vector_size(16)));
typedef short SignedLanes8 __attribute__((vector_size(16)));

inline Words2 lowHalvesTimes(Words2 x, unsigned factor) {
    return reinterpret_cast<Words2>(
        __builtin_ia32_pmuludq128(reinterpret_cast<SignedLanes4>(x), SignedLanes4{static_cast<int>(factor), 0,
                                                                                  static_cast<int>(factor), 0}));
}

// Each 16-bit lane times factor, in one multiplication (which g++ would
// otherwise make of shifts and adds; clang makes it one, and has no such
// builtin).
inline Lanes8 lanesTimes(Lanes8 lanes, short factor) {
#if defined(__clang__)
    return lanes * static_cast<unsigned short>(factor);
#else
    return reinterpret_cast<Lanes8>(__builtin_ia32_pmullw128(reinterpret_cast<SignedLanes8>(lanes),
                                                             SignedLanes8{factor, factor, factor, factor, factor,
                                                                          factor, factor, factor}));
#endif
}

inline void edgeDigitWords(std::uint64_t u, std::uint64_t v, std::uint64_t words[2]) {
    Words2 x = {u, v};
    Words2 high = lowHalvesTimes(x, 3518437209u) >> 45;  // x / 10000 below 2^32
    Words2 halves = high | (x - lowHalvesTimes(high, 10000)) << 32;
    Lanes8 hundreds = reinterpret_cast<Lanes8>(__builtin_ia32_pmulhuw128(
                          reinterpret_cast<SignedLanes8>(halves), SignedLanes8{5243, 0, 5243, 0, 5243, 0, 5243, 0})) >>
                      3;
    Lanes8 pairs = reinterpret_cast<Lanes8>(
        reinterpret_cast<Lanes4>(hundreds) |
        reinterpret_cast<Lanes4>(reinterpret_cast<Lanes8>(halves) - lanesTimes(hundreds, 100)) << 16);
    Lanes8 tens = lanesTimes(pairs, 103) >> 10;
    Lanes8 digits = tens | (pairs - lanesTimes(tens, 10)) << 8;
    std::memcpy(words, &digits, 16);
}
#endif

// "u v" written from at; where it ends.
inline char* edgeText(char* at, VertexPair edge) {
#if defined(__GNUC__) && defined(__SSE2__)
    std::uint64_t u = static_cast<std::uint64_t>(edge.u), v = static_cast<std::uint64_t>(edge.v);
    if (u < 100000000 && v < 100000000) {
        std::uint64_t words[2];
        edgeDigitWords(u, v, words);
        at = digitWordText(at, words[0]);
        *at++ = ' ';
        return digitWordText(at, words[1]);
    }
#endif
    at = integerText(at, edge.u);
    *at++ = ' ';
    return integerText(at, edge.v);
}

}  // namespace

void TestWriter::putInteger(std::uint64_t magnitude, bool negative) {
    if (static_cast<std::size_t>(end_ - next_) < IntegerRoom) makeRoom();
    if (negative) *next_++ = '-';
    next_ = decimalText(next_, magnitude);
}

void TestWriter::put(Real value) { put(realToText(value).view()); }

void TestWriter::put(DecimalReal value) {
    std::uint64_t magnitude = value.units < 0 ? 0 - static_cast<std::uint64_t>(value.units)
                                              : static_cast<std::uint64_t>(value.units);
    char digits[20];
    int count = 0;
    for (std::uint64_t rest = magnitude; rest != 0 || count <= value.digits; rest /= 10) {
        digits[count++] = static_cast<char>('0' + rest % 10);
    }
    if (value.units < 0) put('-');
    for (int i = count - 1; i >= 0; --i) {
        put(digits[i]);
        if (i == value.digits && i != 0) put('.');
    }
}

void TestWriter::put(VertexPair edge) {
    if (static_cast<std::size_t>(end_ - next_) < 2 * IntegerRoom + 1) makeRoom();
    next_ = edgeText(next_, edge);
}

TestWriter& TestWriter::writeLines(const VertexPair* edges, std::size_t count) {
    // The buffer's ends kept apart from the members, which every byte
    // written might otherwise be taken to change.
    constexpr std::size_t LineRoom = 2 * IntegerRoom + 2;
    char* at = next_;
    char* end = end_;
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(end - at) < LineRoom) {
            next_ = at;
            makeRoom();
            at = next_;
            end = end_;
        }
        at = edgeText(at, edges[i]);
        *at++ = '\n';
    }
    next_ = at;
    return *this;
}

}  // namespace checklib
