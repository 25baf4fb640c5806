// Strict reading: the readers of a file whose every byte is laid down (a
// validator's input), the places of bytes in lines and columns, and the
// messages that say what was expected and what stands there.
#include <cstdint>
#include <cstring>

#include "checklib/byte_vectors.h"
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/constraints.h"
#include "checklib/number_syntax.h"
#include "checklib/run_state.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// What an integer's token is gathered from near the end of what is read; a
// plus sign too, so that it is refused with its reason.
constexpr CharSet IntegerBytes{'+', '-', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
// What a real's token is collected from: a plus sign too, so that it is
// refused with its reason.
constexpr CharSet RealBytes{'+', '-', '.', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

// The most bytes of a token shown in a message; a longer one is cut, "...".
constexpr std::size_t ShownBytes = 24;

// An integer's token within which its value is decided: a sign, 20 digits
// and one more, which makes it too long for 64 bits.
constexpr std::size_t IntegerWindow = 22;

bool isDecimalDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Appends the token that starts at p (up to a blank or limit; a blank
// alone when it starts with one) as the found bytes: in quotes, shown as
// the protocol shows bytes from a file, cut at ShownBytes.
CHECKLIB_INTERNAL_COLD void appendFoundToken(ShortString& text, const unsigned char* p, const unsigned char* limit) {
    const unsigned char* end = p;
    bool blank = end != limit && Blanks.contains(*end);
    if (blank) ++end;
    while (!blank && end != limit && !Blanks.contains(*end) && end - p < static_cast<std::ptrdiff_t>(ShownBytes)) {
        ++end;
    }
    text.append('"');
    appendShownBytes(text, {reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)});
    text.append('"');
    if (!blank && end != limit && !Blanks.contains(*end)) text.append("...");
}

// The token's bytes as they are, cut at ShownBytes, for "<token> is not in".
void appendNumberToken(ShortString& text, const unsigned char* p, const unsigned char* end) {
    bool cut = end - p > static_cast<std::ptrdiff_t>(ShownBytes);
    appendShownBytes(text, {reinterpret_cast<const char*>(p), cut ? ShownBytes : static_cast<std::size_t>(end - p)});
    if (cut) text.append("...");
}

// How a byte that was due is named.
void appendExpected(ShortString& text, char c) {
    if (c == ' ') {
        text.append("a blank");
    } else if (c == '\n') {
        text.append("a line end");
    } else if (c == '\t') {
        text.append("a tab");
    } else {
        text.append('"');
        appendShownBytes(text, {&c, 1});
        text.append('"');
    }
}

// The outcome of reading a canonical integer from [p, end).
enum class IntegerScan : std::uint8_t { Read, NotInteger, PlusSign, MinusZero, LeadingZero, Beyond64Bits };

struct ScannedInteger {
    IntegerScan scan = IntegerScan::NotInteger;
    std::int64_t value = 0;
    const unsigned char* end = nullptr;  // one past the token's last byte
};

// Reads the canonical integer at p, looking at no byte at end or after it;
// a digit run that reaches end is taken as going on beyond 64 bits when
// it is longer than 20 digits.
ScannedInteger scanInteger(const unsigned char* p, const unsigned char* end) {
    ScannedInteger result;
    const unsigned char* q = p;
    bool negative = q != end && *q == '-';
    if (negative) ++q;
    if (q == end || !isDecimalDigit(*q)) {
        result.end = q;
        // A plus sign before digits is the one refusal with a reason here.
        if (!negative && q != end && *q == '+' && q + 1 != end && isDecimalDigit(q[1])) {
            result.scan = IntegerScan::PlusSign;
        }
        return result;
    }
    if (*q == '0') {
        result.end = q + 1;
        if (result.end != end && isDecimalDigit(*result.end)) {
            result.scan = IntegerScan::LeadingZero;
        } else {
            result.scan = negative ? IntegerScan::MinusZero : IntegerScan::Read;  // "-0" is not canonical
        }
        return result;
    }
    // 19 digits never overflow 64 bits unsigned, and more (without a
    // leading zero) lie beyond every 64-bit integer: the digits are summed
    // without a test, wrapping past 19.
    std::uint64_t magnitude = 0;
    const unsigned char* digits = q;
    while (q != end && isDecimalDigit(*q)) {
        magnitude = magnitude * 10 + static_cast<unsigned>(*q - '0');
        ++q;
    }
    bool beyond = q - digits > 19;
    result.end = q;
    std::uint64_t limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
    if (beyond || magnitude > limit) {
        result.scan = IntegerScan::Beyond64Bits;
        return result;
    }
    result.scan = IntegerScan::Read;
    result.value = negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
    return result;
}

// --- Runs of members, for words of any length

const unsigned char* membersByTable(const CharSet& set, const unsigned char* p, const unsigned char* limit,
                                    bool at26) {
    while (p != limit && set.contains(*p) && !(at26 && *p == EndMarker)) ++p;
    return p;
}

// Runs shorter than this, the most, are left to the table.
constexpr std::ptrdiff_t ShortMemberRun = 16;

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

// A word of 10^8 letters should cost little more than reading it. Past its
// first bytes a run is passed over in blocks of four vectors, each byte
// tested against up to four ranges of the set (a - z is one: b - 'a' <= 25
// unsigned); a set of more ranges is left to the table. Where the compiler
// targets x86 and the processor has AVX2 (asked only once a run is this
// long), vectors of 32 bytes halve the cost.
constexpr int MaxRanges = 4;

struct Ranges {
    unsigned char low[MaxRanges];
    unsigned char span[MaxRanges];  // high - low
    int count = 0;
};

// The set's members (26 left out with at26) as ranges; false for more than
// MaxRanges.
bool rangesOf(const CharSet& set, bool at26, Ranges& ranges) {
    int c = 0;
    while (c < 256) {
        auto member = [&](int b) { return set.contains(static_cast<unsigned char>(b)) && !(at26 && b == EndMarker); };
        if (!member(c)) {
            ++c;
            continue;
        }
        int low = c;
        while (c < 256 && member(c)) ++c;
        if (ranges.count == MaxRanges) return false;
        ranges.low[ranges.count] = static_cast<unsigned char>(low);
        ranges.span[ranges.count] = static_cast<unsigned char>(c - 1 - low);
        ++ranges.count;
    }
    for (int i = ranges.count; i < MaxRanges; ++i) {
        ranges.low[i] = ranges.count > 0 ? ranges.low[0] : 0;
        ranges.span[i] = ranges.count > 0 ? ranges.span[0] : 0;
    }
    return ranges.count > 0;
}

// A byte lies in a range when b - low <= span, unsigned. With 128 taken
// off too, the difference is a signed byte compared with span - 128 by one
// signed compare: a byte is outside a range when
// (signed)(b - (low + 128)) > span - 128.
struct RangeBounds {
    unsigned char bias[MaxRanges];  // low + 128
    signed char top[MaxRanges];     // span - 128
};

RangeBounds boundsOf(const Ranges& ranges) {
    RangeBounds bounds;
    for (int i = 0; i < MaxRanges; ++i) {
        bounds.bias[i] = static_cast<unsigned char>(ranges.low[i] + 128);
        bounds.top[i] = static_cast<signed char>(ranges.span[i] - 128);
    }
    return bounds;
}

// The vectors of one range test, filled from the bounds.
template <int Count, typename Bytes, typename Signed>
struct RangeVectors {
    Bytes bias[Count];
    Signed top[Count];

    [[gnu::always_inline]] explicit RangeVectors(const RangeBounds& bounds) {
        for (int i = 0; i < Count; ++i) {
            fill(bias[i], bounds.bias[i]);
            std::memset(&top[i], static_cast<unsigned char>(bounds.top[i]), sizeof top[i]);
        }
    }
};

// Sets the lanes of out whose bytes, in the vector at p, lie in none of the
// first Count ranges, and clears the others. Made of the compiler's vector
// operations only, so that it takes the instruction set of its caller, and
// gives its vector by reference.
template <int Count, typename Bytes, typename Signed>
[[gnu::always_inline]] inline void outsideLanes(const RangeVectors<Count, Bytes, Signed>& vectors,
                                                const unsigned char* p, Signed& out) {
    Bytes bytes;
    load(bytes, p);
    out = reinterpret_cast<Signed>(reinterpret_cast<Signed>(bytes - vectors.bias[0]) > vectors.top[0]);
    for (int i = 1; i < Count; ++i) {
        out &= reinterpret_cast<Signed>(reinterpret_cast<Signed>(bytes - vectors.bias[i]) > vectors.top[i]);
    }
}

// The same for the block of four vectors at p, written out so that the
// four tests run side by side.
template <int Count, typename Bytes, typename Signed>
[[gnu::always_inline]] inline void outsideBlock(const RangeVectors<Count, Bytes, Signed>& vectors,
                                                const unsigned char* p, Signed& out) {
    constexpr std::ptrdiff_t Width = sizeof(Bytes);
    Signed second, third, fourth;
    outsideLanes(vectors, p, out);
    outsideLanes(vectors, p + Width, second);
    outsideLanes(vectors, p + 2 * Width, third);
    outsideLanes(vectors, p + 3 * Width, fourth);
    out |= second;
    third |= fourth;
    out |= third;
}

typedef signed char Signed16 __attribute__((vector_size(16)));

// Passes over the whole blocks from p on whose bytes all lie in the first
// Count ranges, in vectors of 16 bytes.
template <int Count>
const unsigned char* rangeBlocks16(const RangeBounds& bounds, const unsigned char* p, const unsigned char* limit) {
    const RangeVectors<Count, Bytes16, Signed16> vectors(bounds);
    while (limit - p >= static_cast<std::ptrdiff_t>(4 * sizeof(Bytes16))) {
        Signed16 outside;
        outsideBlock(vectors, p, outside);
        std::uint64_t words[2];
        std::memcpy(words, &outside, sizeof words);
        if ((words[0] | words[1]) != 0) break;
        p += 4 * sizeof(Bytes16);
    }
    return p;
}

const unsigned char* rangeBlocksOf16(const Ranges& ranges, const unsigned char* p, const unsigned char* limit) {
    RangeBounds bounds = boundsOf(ranges);
    switch (ranges.count) {
        case 1:
            return rangeBlocks16<1>(bounds, p, limit);
        case 2:
            return rangeBlocks16<2>(bounds, p, limit);
        case 3:
            return rangeBlocks16<3>(bounds, p, limit);
        default:
            return rangeBlocks16<4>(bounds, p, limit);
    }
}

#if defined(CHECKLIB_INTERNAL_AVX2)

typedef signed char Signed32 __attribute__((vector_size(32)));
typedef char Chars32Mask __attribute__((vector_size(32)));

// The same in vectors of 32 bytes, a block's lanes gathered by AVX2's byte
// mask through the compiler's builtin, as GCC and clang both name it.
template <int Count>
[[gnu::target("avx2")]] const unsigned char* rangeBlocks32(const RangeBounds& bounds, const unsigned char* p,
                                                           const unsigned char* limit) {
    const RangeVectors<Count, Bytes32, Signed32> vectors(bounds);
    while (limit - p >= static_cast<std::ptrdiff_t>(4 * sizeof(Bytes32))) {
        Signed32 outside;
        outsideBlock(vectors, p, outside);
        if (__builtin_ia32_pmovmskb256(reinterpret_cast<Chars32Mask>(outside)) != 0) break;
        p += 4 * sizeof(Bytes32);
    }
    return p;
}

[[gnu::target("avx2")]] const unsigned char* rangeBlocksAvx2(const Ranges& ranges, const unsigned char* p,
                                                             const unsigned char* limit) {
    RangeBounds bounds = boundsOf(ranges);
    switch (ranges.count) {
        case 1:
            return rangeBlocks32<1>(bounds, p, limit);
        case 2:
            return rangeBlocks32<2>(bounds, p, limit);
        case 3:
            return rangeBlocks32<3>(bounds, p, limit);
        default:
            return rangeBlocks32<4>(bounds, p, limit);
    }
}
#endif

const unsigned char* memberBlocks(const CharSet& set, const unsigned char* p, const unsigned char* limit, bool at26) {
    Ranges ranges;
    if (limit - p < static_cast<std::ptrdiff_t>(4 * sizeof(Bytes16)) || !rangesOf(set, at26, ranges)) return p;
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (avx2Available()) return rangeBlocksAvx2(ranges, p, limit);
#endif
    return rangeBlocksOf16(ranges, p, limit);
}

// The line feeds in [p, end).
std::int64_t lineFeeds(const unsigned char* p, const unsigned char* end) {
    std::int64_t count = 0;
    Bytes16 feed;
    fill(feed, '\n');
    while (end - p >= static_cast<std::ptrdiff_t>(sizeof(Bytes16))) {
        // Up to 255 vectors add into bytes that cannot overflow.
        Bytes16 sum = Bytes16{};
        for (int i = 0; i < 255 && end - p >= static_cast<std::ptrdiff_t>(sizeof(Bytes16)); ++i) {
            Bytes16 bytes;
            load(bytes, p);
            sum -= reinterpret_cast<Bytes16>(bytes == feed);
            p += sizeof(Bytes16);
        }
        count += static_cast<std::int64_t>(laneSum(sum));
    }
    for (; p != end; ++p) count += *p == '\n';
    return count;
}

#else

const unsigned char* memberBlocks(const CharSet&, const unsigned char* p, const unsigned char*, bool) { return p; }

std::int64_t lineFeeds(const unsigned char* p, const unsigned char* end) {
    std::int64_t count = 0;
    for (; p != end; ++p) count += *p == '\n';
    return count;
}

#endif

const unsigned char* passMembers(const CharSet& set, const unsigned char* p, const unsigned char* limit, bool at26) {
    const unsigned char* start = membersByTable(set, p, limit - p > ShortMemberRun ? p + ShortMemberRun : limit, at26);
    if (start - p < ShortMemberRun) return start;
    return membersByTable(set, memberBlocks(set, start, limit, at26), limit, at26);
}

// --- Plain decimals, compared exactly

struct PlainDecimal {
    bool negative = false;
    std::string_view integer;   // without leading zeros; empty for 0
    std::string_view fraction;  // without trailing zeros
};

// A bound: an optional sign, digits, and a point with digits after it
// (digits on at least one side). False when malformed.
bool decimalOf(std::string_view text, PlainDecimal& value) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) value.negative = text[at++] == '-';
    std::size_t integerStart = at;
    while (at < text.size() && isDecimalDigit(static_cast<unsigned char>(text[at]))) ++at;
    std::string_view integer(text.data() + integerStart, at - integerStart);  // substr could throw
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        std::size_t fractionStart = ++at;
        while (at < text.size() && isDecimalDigit(static_cast<unsigned char>(text[at]))) ++at;
        fraction = std::string_view(text.data() + fractionStart, at - fractionStart);
    }
    if (at != text.size() || (integer.empty() && fraction.empty())) return false;
    while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    value.integer = integer;
    value.fraction = fraction;
    if (integer.empty() && fraction.empty()) value.negative = false;
    return true;
}

// -1, 0 or 1 as a is below, equal to or above b, exactly.
int compareDecimals(const PlainDecimal& a, const PlainDecimal& b) {
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    int magnitude = 0;
    if (a.integer.size() != b.integer.size()) {
        magnitude = a.integer.size() < b.integer.size() ? -1 : 1;
    } else if (int c = a.integer.compare(b.integer); c != 0) {
        magnitude = c < 0 ? -1 : 1;
    } else if (int f = a.fraction.compare(b.fraction); f != 0) {
        magnitude = f < 0 ? -1 : 1;  // no trailing zeros: a prefix is the smaller
    }
    return a.negative ? -magnitude : magnitude;
}

PlainDecimal boundOf(std::string_view text) {
    PlainDecimal value;
    if (!decimalOf(text, value)) finishCheck(Fail, commentOf("malformed bound ", text));
    return value;
}

// The quoted token and its reason, the form of every refusal that has one.
ShortString refusal(const unsigned char* start, const unsigned char* limit, std::string_view reason) {
    ShortString message;
    appendFoundToken(message, start, limit);
    message.append(reason);
    return message;
}

}  // namespace

int internal::compareDecimalTexts(std::string_view a, std::string_view b) {
    PlainDecimal x, y;
    decimalOf(a, x);
    decimalOf(b, y);
    return compareDecimals(x, y);
}

ShortString internal::canonicalDecimal(std::string_view text) {
    PlainDecimal value;
    ShortString canonical;
    if (!decimalOf(text, value)) return ShortString(text);
    if (value.negative) canonical.append('-');
    canonical.append(value.integer.empty() ? std::string_view("0") : value.integer);
    if (!value.fraction.empty()) canonical.append('.').append(value.fraction);
    return canonical;
}

// --- Places

InStream::IntegerReader InStream::integerOtherwise_ = nullptr;

void InStream::readIntegersStrictly() {
    integerOtherwise_ = [](InStream& stream, std::int64_t minimum, std::int64_t maximum, const ValueName* name) {
        return stream.readIntegerOtherwise(minimum, maximum, name);
    };
}

InStream::StrictFailure InStream::strictFailure_ = nullptr;
InStream::MarkMover InStream::markMover_ = nullptr;

void InStream::setStrict() {
    readIntegersStrictly();
    strictFailure_ = [](InStream& stream, std::string_view message) { stream.strictFail(stream.curByte(), message); };
    markMover_ = [](InStream& stream, const unsigned char* to, const unsigned char* movedTo) {
        stream.moveMarkTo(to, movedTo);
    };
    readToPhysicalEnd();
    strict_ = true;
    mark_ = curByte();
    markPlace_ = {1, 1};
}

const unsigned char* InStream::curByte() const {
    if (!opened) return nullptr;
    if (atEnd()) return next_;
    if (next_ != first_ && next_[-1] == cur) return next_ - 1;
    return next_;  // a cur of its own (setAtEnd(false)): the place of what follows
}

void InStream::moveMarkTo(const unsigned char* to, const unsigned char* movedTo) {
    if (mark_ != nullptr && to != nullptr && to > mark_) {
        std::int64_t feeds = lineFeeds(mark_, to);
        if (feeds == 0) {
            markPlace_.column += to - mark_;
        } else {
            const unsigned char* lineStart = to;
            while (lineStart[-1] != '\n') --lineStart;
            markPlace_.line += feeds;
            markPlace_.column = 1 + (to - lineStart);
        }
    }
    mark_ = movedTo;
}

InStream::Place InStream::placeAt(const unsigned char* byte) {
    if (!strict_) return {};
    if (byte != nullptr && mark_ != nullptr && byte > mark_) moveMarkTo(byte, byte);
    return markPlace_;
}

InStream::Place InStream::place() { return placeAt(curByte()); }

CHECKLIB_INTERNAL_COLD void InStream::appendReadName(ShortString& text) const {
    if (readName_ == nullptr) return;
    if (element_ > 0) {
        text.append(commentOf("element ", element_).view());
        if (!readName_->text.empty()) text.append(" of ").append(readName_->text);
        text.append(": ");
    } else if (!readName_->text.empty()) {
        text.append(readName_->text).append(": ");
    }
}

CHECKLIB_INTERNAL_COLD void InStream::strictFail(const unsigned char* at, std::string_view message) {
    ShortString text;
    if (strict_) {
        Place where = placeAt(at);
        text = commentOf("line ", where.line, ", column ", where.column, ": ");
    }
    appendReadName(text);
    text.append(message);
    if (isValidatedRole(role)) finishCheck(WrongAnswer, text.view());
    streamFail(PresentationError, text.view());
}

// --- Readers

const unsigned char* InStream::keepShown(const unsigned char* start) {
    // An interactor's contestant may be waiting for a reply: its output is
    // shown as far as it has come.
    bool waits = readsContestant(*this);
    while (!waits && limit_ - start <= static_cast<std::ptrdiff_t>(ShownBytes) && keepAndRead(start, false)) {
    }
    return start;
}

CHECKLIB_INTERNAL_COLD void InStream::appendFoundAtCur(ShortString& message) {
    if (!opened || atEnd()) {
        message.append("the end of the file");
    } else if (next_ != first_ && next_[-1] == cur) {
        appendFoundToken(message, keepShown(next_ - 1), limit_);
    } else {
        message.append('"');
        appendShownBytes(message, {reinterpret_cast<const char*>(&cur), 1});
        message.append('"');
    }
}

void InStream::expectChar(char c) {
    if (!atEnd() && cur == static_cast<unsigned char>(c)) {
        nextChar();
        return;
    }
    ShortString message("expected ");
    appendExpected(message, c);
    message.append(", found ");
    if (atEnd()) {
        message.append("the end of the file");
    } else {
        message.append('"');
        appendShownBytes(message, {reinterpret_cast<const char*>(&cur), 1});
        message.append('"');
    }
    strictFail(curByte(), message.view());
}

void InStream::expectEnd() {
    if (atEnd()) return;
    ShortString message("expected the end of the file, found \"");
    appendShownBytes(message, {reinterpret_cast<const char*>(&cur), 1});
    message.append('"');
    strictFail(curByte(), message.view());
}

std::string_view InStream::readWord(const CharSet& allowed, std::size_t minLength, std::size_t maxLength,
                                    ValueName name) {
    std::string_view word;
    if (opened && !atEnd() && allowed.contains(cur)) {
        word = collectMembers(allowed, maxLength < SIZE_MAX ? maxLength + 1 : maxLength);
    }
    if (word.size() <= maxLength && word.size() >= minLength) {
        if (word.size() >= BufferSize) markPastRun(allowed, word);
        if (boundsRecording != nullptr) {
            auto length = static_cast<std::int64_t>(word.size());
            std::uint64_t most = maxLength;
            recordIntegers(name, static_cast<std::int64_t>(minLength),
                           static_cast<std::int64_t>(most < INT64_MAX ? most : INT64_MAX), length, length);
        }
        return word;
    }
    const unsigned char* start = word.empty() ? curByte() : reinterpret_cast<const unsigned char*>(word.data());
    ShortString message;
    if (word.size() > maxLength) {
        message = commentOf("word longer than ", maxLength, " bytes");
    } else {
        message = commentOf("expected a word of ", minLength, " to ", maxLength, " bytes, found ");
        if (!word.empty()) {
            appendFoundToken(message, start, start + word.size());
        } else {
            appendFoundAtCur(message);
        }
    }
    readName_ = &name;
    strictFail(start, message.view());
}

// A long run of a set without the line feed, read well and just passed
// (cur is the byte after it, where it lies), holds none: the place after it
// is its start's and its length, not counted by passing over it once more
// when its bytes are dropped. Places within it are asked no more.
void InStream::markPastRun(const CharSet& allowed, std::string_view run) {
    const auto* start = reinterpret_cast<const unsigned char*>(run.data());
    const unsigned char* end = start + run.size();
    if (!strict_ || allowed.contains('\n') || atEnd() || next_ == first_ || next_ - 1 != end || mark_ == nullptr ||
        mark_ > start) {
        return;
    }
    moveMarkTo(start, start);
    markPlace_.column += static_cast<std::int64_t>(run.size());
    mark_ = end;
}

// The run of members of allowed from cur on, at most cap bytes, in one
// piece, as collect keeps a token; the byte after it stays current. The
// stream is open, not at its end, and cur is a member.
std::string_view InStream::collectMembers(const CharSet& allowed, std::size_t cap) {
    const unsigned char* start = placeCur();
    const unsigned char* p = start + 1;
    for (;;) {
        const unsigned char* limit = static_cast<std::size_t>(limit_ - start) > cap ? start + cap : limit_;
        p = p < limit ? passMembers(allowed, p, limit, endsAtByte26_) : p;
        // Only a run that reaches the end of what is read may go on; more
        // must be read while the bytes before are kept.
        if (p != limit_) break;
        std::size_t at = static_cast<std::size_t>(p - start);
        bool more = keepAndRead(start, false);
        p = start + at;
        if (!more) break;
    }
    std::size_t length = static_cast<std::size_t>(p - start);
    next_ = p;
    cur = next_[-1];
    nextChar();
    return {reinterpret_cast<const char*>(start), length};
}

std::int64_t InStream::readCanonicalInteger(std::int64_t minimum, std::int64_t maximum, const ValueName* name) {
    // Most integers lie whole in memory with the window after them, and are
    // good: they are read here; every other case below.
    if (opened && next_ != first_ && limit_ - next_ >= static_cast<std::ptrdiff_t>(IntegerWindow) - 1 &&
        next_[-1] == cur) {
        ScannedInteger number = scanInteger(next_ - 1, next_ - 1 + IntegerWindow);
        if (number.scan == IntegerScan::Read && number.value >= minimum && number.value <= maximum) {
            next_ = number.end;
            cur = next_[-1];
            nextChar();
            return number.value;
        }
    }
    return integerOtherwise_(*this, minimum, maximum, name);
}

std::int64_t InStream::readIntegerOtherwise(std::int64_t minimum, std::int64_t maximum, const ValueName* name) {
    if (!opened || atEnd()) {
        if (name != nullptr) readName_ = name;
        strictFail(curByte(), "expected an integer, found the end of the file");
    }
    bool inMemory = next_ != first_ && next_[-1] == cur;
    const unsigned char* start;
    ScannedInteger number;
    if (inMemory && limit_ - (next_ - 1) >= static_cast<std::ptrdiff_t>(IntegerWindow)) {
        // The whole window lies in memory: the token is read where it is.
        start = next_ - 1;
        number = scanInteger(start, start + IntegerWindow);
    } else if (!IntegerBytes.contains(cur)) {
        ShortString message("expected an integer, found ");
        appendFoundAtCur(message);
        if (name != nullptr) readName_ = name;
        strictFail(curByte(), message.view());
    } else {
        // Near the end of what is read: the token is gathered in one piece,
        // and what follows it stays in memory too.
        std::string_view token = collectMembers(IntegerBytes, IntegerWindow);
        start = reinterpret_cast<const unsigned char*>(token.data());
        number = scanInteger(start, start + token.size());
    }
    if (number.scan == IntegerScan::Read && number.value >= minimum && number.value <= maximum) {
        // Moves on as nextChar would: cur becomes the token's last byte.
        next_ = number.end;
        cur = next_[-1];
        nextChar();
        return number.value;
    }
    ShortString message;
    start = keepShown(start);
    switch (number.scan) {
        case IntegerScan::Read:
        case IntegerScan::Beyond64Bits: {
            const unsigned char* end = start + (*start == '-' ? 1 : 0);
            while (end != limit_ && isDecimalDigit(*end)) ++end;
            appendNumberToken(message, start, end);
            message.append(" is not in ").append(integerToText(minimum).view()).append("..").append(
                integerToText(maximum).view());
            break;
        }
        case IntegerScan::PlusSign:
            message = refusal(start, limit_, " has a plus sign");
            break;
        case IntegerScan::MinusZero:
            message = refusal(start, limit_, " is minus zero");
            break;
        case IntegerScan::LeadingZero:
            message = refusal(start, limit_, " has a leading zero");
            break;
        case IntegerScan::NotInteger:
            message.append("expected an integer, found ");
            appendFoundToken(message, start, limit_);
            break;
    }
    if (name != nullptr) readName_ = name;
    strictFail(start, message.view());
}

Real InStream::readReal(std::string_view minimum, std::string_view maximum, std::size_t minDigits,
                        std::size_t maxDigits, ValueName name) {
    return readStrictReal(minimum, maximum, minDigits, maxDigits, &name);
}

// The grammar: [-] (0 | [1-9][0-9]*) [. [0-9]+], minDigits to maxDigits
// digits after the point, no minus zero; a refusal says which rule failed.
Real InStream::readStrictReal(std::string_view minimum, std::string_view maximum, std::size_t minDigits,
                              std::size_t maxDigits, const ValueName* name, std::size_t* tokenLength) {
    PlainDecimal low = boundOf(minimum), high = boundOf(maximum);
    auto expected = [&]() {
        return commentOf("expected a real number with ", minDigits, " to ", maxDigits, " digits after the point, found ");
    };
    auto fail = [&](const unsigned char* at, const ShortString& message) {
        readName_ = name;
        strictFail(at, message.view());
    };
    if (!opened || atEnd() || !RealBytes.contains(cur)) {
        ShortString message = expected();
        appendFoundAtCur(message);
        fail(curByte(), message);
    }
    std::string_view token = collectMembers(RealBytes, MaxTokenLength + 1);
    const unsigned char* start = reinterpret_cast<const unsigned char*>(token.data());
    const unsigned char* after = start + token.size();
    // A refusal shows the token up to its blank: what follows it is read
    // first when it lies beyond the buffer.
    auto refuse = [&](std::string_view reason) {
        const unsigned char* shown = keepShown(start);
        fail(shown, refusal(shown, limit_, reason));
    };
    if (token[0] == '+') refuse(" has a plus sign");
    if (after != limit_ && (*after == 'e' || *after == 'E')) refuse(" is not a plain decimal");
    std::size_t at = 0;
    bool negative = token[0] == '-';
    if (negative) ++at;
    std::size_t integerStart = at;
    while (at < token.size() && isDecimalDigit(static_cast<unsigned char>(token[at]))) ++at;
    std::size_t integerDigits = at - integerStart;
    std::size_t fractionDigits = 0;
    bool point = at < token.size() && token[at] == '.';
    if (point) {
        std::size_t fractionStart = ++at;
        while (at < token.size() && isDecimalDigit(static_cast<unsigned char>(token[at]))) ++at;
        fractionDigits = at - fractionStart;
    }
    if (at != token.size() || token.size() > MaxTokenLength || (integerDigits == 0 && !point)) {
        ShortString message = expected();
        appendFoundToken(message, start, after);
        fail(start, message);
    }
    if (integerDigits == 0) refuse(" has no digit before the point");
    if (integerDigits > 1 && token[integerStart] == '0') refuse(" has a leading zero");
    if (point && fractionDigits == 0) refuse(" has no digit after the point");
    if (fractionDigits > maxDigits || fractionDigits < minDigits) {
        bool many = fractionDigits > maxDigits;
        refuse(commentOf(" has ", fractionDigits, fractionDigits == 1 ? " digit" : " digits", " after the point, ",
                         many ? "at most " : "at least ", many ? maxDigits : minDigits, many ? " allowed" : " required")
                   .view());
    }
    PlainDecimal value;
    decimalOf(token, value);
    if (negative && value.integer.empty() && value.fraction.empty()) refuse(" is minus zero");
    if (compareDecimals(value, low) < 0 || compareDecimals(value, high) > 0) {
        ShortString message;
        appendNumberToken(message, start, after);
        message.append(" is not in ").append(minimum).append("..").append(maximum);
        fail(start, message);
    }
    if (boundsRecording != nullptr) boundsRecording->decimal(*name, minimum, maximum, token);
    if (tokenLength != nullptr) *tokenLength = token.size();
    return textToReal(token).value;
}

}  // namespace checklib
