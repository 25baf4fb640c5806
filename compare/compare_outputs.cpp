// Token by token, both streams at once: a token is compared in the pieces
// that the two read buffers hold, so that no token is ever held whole, and
// its bytes go to the float scanner on the way when a tolerance is set. Both
// streams are read to their physical ends: a byte 26 is a token byte.
#include "compare/compare_outputs.h"

#include <cstring>

#include "compare/decimal_scanner.h"
#include "compare/float_compare.h"
#include "compare/float_errors.h"
#include "compare/options.h"
#include "compare/token_text.h"
#include "compare/whitespace.h"

namespace {

// One of the two streams, with what is known of its current token.
struct Side {
    InStream& stream;
    std::uint64_t lineFeeds = 0;  // passed so far; the line is one more
    TokenStart token;
    compare::DecimalScanner number;

    std::uint64_t line() const { return lineFeeds + 1; }
};

// The bytes of the current token that the buffer holds, from cur on.
struct Piece {
    const unsigned char* start;
    std::size_t size;
};

// The bytes that end a token: whitespace.
constexpr struct TokenEnds {
    bool at[256] = {};
    constexpr TokenEnds() {
        for (unsigned c : {' ', '\t', '\n', '\v', '\f', '\r'}) at[c] = true;
    }
} TokenEnd;

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)
// The first of 16 bytes at p that ends a token, or 16.
[[gnu::always_inline]] inline int firstTokenEnd(const unsigned char* p) {
    checklib::internal::Bytes16 bytes, ends;
    checklib::internal::load(bytes, p);
    whitespaceLanes(bytes, ends);
    return checklib::internal::firstSet(ends);
}
#endif

Piece pieceOf(const InStream& stream) {
    const unsigned char* start = stream.buffered() - 1;  // cur
    const unsigned char* end = stream.bufferedEnd();
    const unsigned char* p = start + 1;
#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)
    // Tokens are mostly short: 16 bytes at a time while the buffer has them.
    while (end - p >= 16) {
        int stop = firstTokenEnd(p);
        p += stop;
        if (stop < 16) return {start, static_cast<std::size_t>(p - start)};
    }
#endif
    while (p != end && !TokenEnd.at[*p]) ++p;
    return {start, static_cast<std::size_t>(p - start)};
}

bool inToken(const InStream& stream) { return !stream.atEnd() && !isWhitespace(stream.cur); }

unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool sameBytes(const unsigned char* a, const unsigned char* b, std::size_t count) {
    if (compareOptions.caseSensitive) return std::memcmp(a, b, count) == 0;
    std::size_t i = 0;
    // Eight bytes at a time while they are the same; a difference is looked
    // at byte by byte, where case may still make two bytes equal.
    for (std::uint64_t x, y; i + 8 <= count; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) break;
    }
    for (; i < count; ++i) {
        if (a[i] != b[i] && folded(a[i]) != folded(b[i])) return false;
    }
    return true;
}

// Takes count bytes of the piece into the side's token and passes them.
void take(Side& side, const Piece& piece, std::size_t count, bool scan) {
    side.token.add(piece.start, count, piece.start + count == side.stream.bufferedEnd());
    if (scan) side.number.feed({reinterpret_cast<const char*>(piece.start), count});
    side.stream.passBuffered(count - 1);
}

ShortString where(const Side& team, const Side& answer) {
    return commentOf("line ", team.line(), " (answer line ", answer.line(), "): ");
}

[[noreturn]] void tokensDiffer(Side& team, Side& answer) {
    ShortString text = where(team, answer);
    text.append("expected ");
    appendToken(text, answer.token);
    text.append(", got ");
    appendToken(text, team.token);
    finishCheck(WrongAnswer, text.view());
}

[[noreturn]] void floatsDiffer(Side& team, Side& answer, compare::Decision decision) {
    ShortString text = where(team, answer);
    if (decision == compare::Decision::Undecidable) {
        // Against an answer held whole and within the exponents taken
        // exactly, only a team float of more significant digits than the
        // storage holds leaves the outcome open: the contestant's doing, so a
        // verdict about the output. Otherwise the answer is beyond what the
        // check decides, which the jury must mend.
        const compare::Decimal& a = answer.number.number();
        bool answerWhole = a.scale == compare::Scale::Normal && !a.truncated;
        if (answerWhole) text.append("a float of more than 1048576 significant digits, too many to decide: ");
        appendToken(text, team.token);
        text.append(answerWhole ? " against " : " cannot be decided against ");
        appendToken(text, answer.token);
        if (!answerWhole) text.append(", whose float has too many digits or too large an exponent");
        finishCheck(answerWhole ? PresentationError : Fail, text.view());
    }
    text.append("expected ");
    appendToken(text, answer.token);
    text.append(", got ");
    appendToken(text, team.token);
    appendFloatErrors(text, team.number.number(), answer.number.number(), compareOptions.tolerance);
    finishCheck(WrongAnswer, text.view());
}

// Compares the two current tokens in the pieces that the buffers hold,
// byte for byte in step, and tells whether they are the same.
bool compareInPieces(Side& team, Side& answer, bool scan) {
    bool equal = true;
    bool teamOn = true, answerOn = true;
    do {
        Piece t = teamOn ? pieceOf(team.stream) : Piece{nullptr, 0};
        Piece a = answerOn ? pieceOf(answer.stream) : Piece{nullptr, 0};
        std::size_t count = teamOn && answerOn ? (t.size < a.size ? t.size : a.size) : t.size + a.size;
        equal = equal && teamOn && answerOn && sameBytes(t.start, a.start, count);
        if (teamOn) {
            take(team, t, count, scan);
            teamOn = inToken(team.stream);
        }
        if (answerOn) {
            take(answer, a, count, scan);
            answerOn = inToken(answer.stream);
        }
    } while (teamOn || answerOn);
    return equal;
}

// Compares the two current tokens, both of which have begun.
void compareTokens(Side& team, Side& answer) {
    const bool scan = compareOptions.hasTolerance();
    team.token.clear();
    answer.token.clear();
    if (scan) {
        team.number.start();
        answer.number.start();
    }
    Piece t = pieceOf(team.stream);
    Piece a = pieceOf(answer.stream);
    bool equal;
    if (t.start + t.size != team.stream.bufferedEnd() && a.start + a.size != answer.stream.bufferedEnd()) {
        // Both tokens lie whole in their buffers, as nearly all do.
        equal = t.size == a.size && sameBytes(t.start, a.start, t.size);
        take(team, t, t.size, scan);
        take(answer, a, a.size, scan);
    } else {
        equal = compareInPieces(team, answer, scan);
    }

    // Tokens equal as text are equal as floats too.
    if (equal) return;
    if (scan && answer.number.finish()) {
        if (!team.number.finish()) {
            ShortString text = where(team, answer);
            text.append("expected a float, got ");
            appendToken(text, team.token);
            finishCheck(PresentationError, text.view());
        }
        compare::Decision decision =
            compare::compareFloats(team.number.number(), answer.number.number(), compareOptions.tolerance);
        if (decision == compare::Decision::Within) return;
        floatsDiffer(team, answer, decision);
    }
    tokensDiffer(team, answer);
}

// Where a stream stands: its cur, and the bytes read after it.
const unsigned char* position(const InStream& stream) { return stream.buffered() - 1; }

// Moves the stream on to at, a byte of its buffer from cur on; the bytes
// before it hold no 26.
void moveTo(InStream& stream, const unsigned char* at) {
    if (at != position(stream)) stream.passBuffered(static_cast<std::size_t>(at - stream.buffered()));
}

// The bytes a pair of tokens needs in the buffers ahead of them to be taken
// by passPairs: the longest token it takes and the loads that find its end.
constexpr std::ptrdiff_t PairWindow = 64;
constexpr int ShortToken = 32;

// The length of the token at p, or ShortToken when it is longer; the 32
// bytes from p must be readable.
int shortTokenLength(const unsigned char* p) {
#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)
    int length = firstTokenEnd(p);
    return length < 16 ? length : 16 + firstTokenEnd(p + 16);
#else
    int length = 0;
    while (length < ShortToken && !TokenEnd.at[p[length]]) ++length;
    return length;
#endif
}

// Passes over the pairs of current tokens, and the whitespace after them,
// that lie well inside both buffers and match (the same bytes, or floats
// within the tolerance), without the bookkeeping of compareTokens: nearly
// every token of a long output. Stops at the first pair that it cannot
// settle so, with both streams at that pair's tokens, for compareTokens to
// take it whole. Returns the number of pairs passed.
std::uint64_t passPairs(Side& team, Side& answer, bool scan) {
    const unsigned char* t = position(team.stream);
    const unsigned char* a = position(answer.stream);
    const unsigned char* tEnd = team.stream.bufferedEnd();
    const unsigned char* aEnd = answer.stream.bufferedEnd();
    const unsigned char* tTaken = t;  // where the last pair passed ends
    const unsigned char* aTaken = a;
    std::uint64_t pairs = 0;
    while (tEnd - t >= PairWindow && aEnd - a >= PairWindow) {
        // Both are at a token's first byte, or at a 26, where a stream ends.
        if (*t == EndMarker || *a == EndMarker) break;
        int tLength = shortTokenLength(t), aLength = shortTokenLength(a);
        if (tLength == ShortToken || aLength == ShortToken) break;
        if (tLength != aLength || !sameBytes(t, a, static_cast<std::size_t>(tLength))) {
            // Short floats need no scanner; any other token is left to it.
            compare::Decimal teamValue, answerValue;
            if (!scan || !compare::shortDecimal(a, static_cast<std::size_t>(aLength), answerValue) ||
                !compare::shortDecimal(t, static_cast<std::size_t>(tLength), teamValue) ||
                compare::compareFloats(teamValue, answerValue, compareOptions.tolerance) != compare::Decision::Within) {
                break;
            }
        }
        t += tLength;
        a += aLength;
        std::uint64_t tFeeds = 0, aFeeds = 0;
        t = whitespaceEnd(t, tEnd, tFeeds);
        a = whitespaceEnd(a, aEnd, aFeeds);
        team.lineFeeds += tFeeds;
        answer.lineFeeds += aFeeds;
        tTaken = t;
        aTaken = a;
        ++pairs;
    }
    moveTo(team.stream, tTaken);
    moveTo(answer.stream, aTaken);
    return pairs;
}

// With space_change_sensitive: the whitespace before the next tokens must be
// the same bytes.
void compareWhitespace(Side& team, Side& answer) {
    while (!team.stream.atEnd() && !answer.stream.atEnd() && isWhitespace(team.stream.cur) &&
           team.stream.cur == answer.stream.cur) {
        team.lineFeeds += team.stream.cur == '\n';
        answer.lineFeeds += answer.stream.cur == '\n';
        team.stream.nextChar();
        answer.stream.nextChar();
    }
    bool teamSpace = !team.stream.atEnd() && isWhitespace(team.stream.cur);
    bool answerSpace = !answer.stream.atEnd() && isWhitespace(answer.stream.cur);
    if (!teamSpace && !answerSpace) return;
    ShortString text = where(team, answer);
    text.append("whitespace differs: expected ");
    // The first byte where the two differ, or nothing at an end.
    TokenStart expected, got;
    if (!answer.stream.atEnd()) expected.add(&answer.stream.cur, 1, true);
    if (!team.stream.atEnd()) got.add(&team.stream.cur, 1, true);
    appendToken(text, expected);
    text.append(", got ");
    appendToken(text, got);
    finishCheck(WrongAnswer, text.view());
}

// The digits of the two numbers being compared: a mebibyte each, touched
// only as far as a number's digits go.
compare::DigitStorage teamDigits, answerDigits;

// The token that the side's stream goes on with, for feedback: its first
// bytes, and whether there are more, read through the buffer's edge.
void readShownToken(Side& side) {
    side.token.clear();
    do {
        Piece piece = pieceOf(side.stream);
        take(side, piece, piece.size, false);
    } while (inToken(side.stream) && side.token.length <= TokenStart::Kept);
}

}  // namespace

void compareOutputs() {
    readBuiltInOptions();
    readEnvironmentOptions();
    // A missing answer file (or one that no open takes: a directory, a name
    // too long) would read as an empty answer, which an empty output matches.
    if (!answerStream.opened) {
        finishCheck(Fail, commentOf("compare: cannot open the answer file ", answerStream.name.view()).view());
    }
    outputStream.readToPhysicalEnd();
    answerStream.readToPhysicalEnd();
    Side team{outputStream, 0, {}, compare::DecimalScanner(teamDigits)};
    Side answer{answerStream, 0, {}, compare::DecimalScanner(answerDigits)};
    for (std::uint64_t tokens = 0;;) {
        if (compareOptions.spaceChangeSensitive) {
            compareWhitespace(team, answer);
        } else {
            skipWhitespace(team.stream, team.lineFeeds);
            skipWhitespace(answer.stream, answer.lineFeeds);
        }
        bool teamEnds = team.stream.atEnd(), answerEnds = answer.stream.atEnd();
        if (teamEnds && answerEnds) finishCheck(Ok, "");
        if (teamEnds || answerEnds) {
            Side& more = teamEnds ? answer : team;
            readShownToken(more);
            ShortString text = teamEnds ? commentOf("output ends after ", tokens, " tokens at line ", team.line(),
                                                    "; answer line ", answer.line(), " goes on with ")
                                        : commentOf("trailing output at line ", team.line(), " after ", tokens,
                                                    " tokens: ");
            appendToken(text, more.token);
            finishCheck(PresentationError, text.view());
        }
        if (!compareOptions.spaceChangeSensitive) {
            std::uint64_t passed = passPairs(team, answer, compareOptions.hasTolerance());
            tokens += passed;
            if (passed != 0) continue;
        }
        compareTokens(team, answer);
        ++tokens;
    }
}
