// Token by token, both streams at once: a token is compared in the pieces
// that the two read buffers hold, so that no token is ever held whole, and
// its bytes go to the float scanner on the way when a tolerance is set.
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

Piece pieceOf(const InStream& stream) {
    const unsigned char* start = stream.buffered() - 1;  // cur
    const unsigned char* end = stream.bufferedEnd();
    const unsigned char* p = start + 1;
    while (p != end && !isWhitespace(*p) && *p != EndMarker) ++p;
    return {start, static_cast<std::size_t>(p - start)};
}

bool inToken(const InStream& stream) { return !stream.atEnd() && !isWhitespace(stream.cur); }

unsigned char folded(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

bool sameBytes(const unsigned char* a, const unsigned char* b, std::size_t count) {
    if (compareOptions.caseSensitive) return std::memcmp(a, b, count) == 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i] && folded(a[i]) != folded(b[i])) return false;
    }
    return true;
}

// Takes count bytes of the piece into the side's token and passes them.
void take(Side& side, const Piece& piece, std::size_t count, bool scan) {
    side.token.add(piece.start, count);
    if (scan) side.number.feed({reinterpret_cast<const char*>(piece.start), count});
    side.stream.passBuffered(count - 1);
}

ShortString where(const Side& team, const Side& answer) {
    return commentOf("line ", team.line(), " (answer line ", answer.line(), "): ");
}

[[noreturn]] void tokensDiffer(const Side& team, const Side& answer) {
    ShortString text = where(team, answer);
    text.append("expected ");
    appendToken(text, answer.token);
    text.append(", got ");
    appendToken(text, team.token);
    finishCheck(WrongAnswer, text.view());
}

[[noreturn]] void floatsDiffer(const Side& team, const Side& answer, compare::Decision decision) {
    ShortString text = where(team, answer);
    if (decision == compare::Decision::Undecidable) {
        text.append("too many digits to decide ");
        appendToken(text, team.token);
        text.append(" against ");
        appendToken(text, answer.token);
        finishCheck(Fail, text.view());
    }
    text.append("expected ");
    appendToken(text, answer.token);
    text.append(", got ");
    appendToken(text, team.token);
    appendFloatErrors(text, team.number.number(), answer.number.number(), compareOptions.tolerance);
    finishCheck(WrongAnswer, text.view());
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
    TokenStart expected, got;
    if (answerSpace) expected.add(&answer.stream.cur, 1);
    if (teamSpace) got.add(&team.stream.cur, 1);
    appendToken(text, expected);
    text.append(", got ");
    appendToken(text, got);
    finishCheck(WrongAnswer, text.view());
}

// The digits of the two numbers being compared: a mebibyte each, touched
// only as far as a number's digits go.
compare::DigitStorage teamDigits, answerDigits;

}  // namespace

void compareOutputs() {
    readBuiltInOptions();
    Side team{outputStream, 0, {}, compare::DecimalScanner(teamDigits)};
    Side answer{answerStream, 0, {}, compare::DecimalScanner(answerDigits)};
    for (std::uint64_t tokens = 0;; ++tokens) {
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
            more.token.clear();
            Piece piece = pieceOf(more.stream);
            more.token.add(piece.start, piece.size);
            ShortString text = teamEnds ? commentOf("output ends after ", tokens, " tokens at line ", team.line(),
                                                    "; answer line ", answer.line(), " goes on with ")
                                        : commentOf("trailing output at line ", team.line(), " after ", tokens,
                                                    " tokens: ");
            appendToken(text, more.token);
            finishCheck(PresentationError, text.view());
        }
        compareTokens(team, answer);
    }
}
