// Tokens, lines, integers and real numbers read from a stream.
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/constraints.h"
#include "checklib/library_texts.h"
#include "checklib/long_numbers.h"
#include "checklib/number_syntax.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// "<insteadOf><token><expected>", cut at 255: whole up to a 217-character
// token in the native texts, no closing quote from 247.
CHECKLIB_INTERNAL_COLD ShortString insteadOf(const ShortString& token, std::string_view expected) {
    ShortString comment(libraryTexts().insteadOf);
    comment.append(token.view()).append(expected);
    return comment;
}

// A token as a message shows it: whole up to MaxTokenLength bytes (cut with
// the message, as ever), else its first LongTokenShown bytes and "...".
constexpr std::size_t LongTokenShown = 24;
CHECKLIB_INTERNAL_COLD ShortString shownToken(std::string_view token) {
    if (token.size() <= MaxTokenLength) return ShortString(token);
    return ShortString({token.data(), LongTokenShown}).append("...");
}

}  // namespace

ShortString InStream::readToken(const CharSet& skip, const CharSet& stop) {
    passPause();
    skipChars(skip);
    ShortString token;  // the one buffer the token is built in
    while (!atEnd() && !stop.contains(cur)) {
        if (token.length == MaxTokenLength) streamFail(PresentationError, libraryTexts().tokenTooLong);
        token.bytes[token.length++] = static_cast<char>(nextChar());
    }
    return token;
}

ShortString InStream::readLine() {
    passPause();
    if (atEnd()) streamFail(PresentationError, libraryTexts().lineAtEnd);
    ShortString line;
    while (!atEnd() && cur != '\n') {
        unsigned char c = nextChar();
        // A carriage return that ends the line is no character of it, so it
        // does not count towards the limit either; read strictly, every byte
        // but the line feed is the line's.
        if (!strict_ && c == '\r' && (atEnd() || cur == '\n')) break;
        if (line.length == MaxTokenLength) streamFail(PresentationError, libraryTexts().tokenTooLong);
        line.bytes[line.length++] = static_cast<char>(c);
    }
    if (atEnd()) {
        if (strict_) strictFailure_(*this, "expected a line end, found the end of the file");
    } else {
        nextChar();  // the line feed
    }
    return line;
}

Real InStream::readReal() {
    skipChars(Blanks);
    if (atEnd()) streamFail(PresentationError, libraryTexts().realAtEnd);
    if (!numbersOfAnyLength()) {
        ShortString token = readToken(CharSet{}, Blanks);
        Conversion conversion = textToReal(token.view());
        if (conversion.errorPosition != 0) {
            streamFail(PresentationError, insteadOf(token, libraryTexts().realExpected).view());
        }
        return conversion.value;
    }
    // Any length: up to MaxTokenLength bytes converted as ever, a longer
    // token to the real nearest to its exact value.
    std::string_view token = readLongToken(CharSet{}, Blanks);
    Real value;
    bool converted;
    if (token.size() <= MaxTokenLength) {
        Conversion conversion = textToReal(token);
        converted = conversion.errorPosition == 0;
        value = conversion.value;
    } else {
        converted = textToRealAnyLength(token, value);
    }
    if (!converted) streamFail(PresentationError, insteadOf(shownToken(token), libraryTexts().realExpected).view());
    return value;
}

bool internal::integerFromText(std::string_view text, std::int64_t& value) {
    // An optional sign, then at least one digit; the magnitude is gathered
    // as unsigned so that the most negative 64-bit integer fits.
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    constexpr std::uint64_t Limit = ~std::uint64_t{0};
    std::uint64_t magnitude = 0;
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9' || magnitude > (Limit - static_cast<unsigned>(c - '0')) / 10) return false;
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    constexpr std::uint64_t LargestNegative = std::uint64_t{1} << 63;
    if (negative ? magnitude > LargestNegative : magnitude >= LargestNegative) return false;
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

std::int64_t InStream::readInteger(std::int64_t minimum, std::int64_t maximum, ValueName name) {
    if (strict_) {
        std::int64_t value = readCanonicalInteger(minimum, maximum, &name);  // strict_reading.cpp
        if (boundsRecording != nullptr) recordIntegers(name, minimum, maximum, value, value);
        return value;
    }
    skipChars(Blanks);
    if (atEnd()) streamFail(PresentationError, libraryTexts().integerAtEnd);
    bool anyLength = numbersOfAnyLength();
    ShortString shortToken;
    std::string_view token;
    if (anyLength) {
        token = readLongToken(CharSet{}, Blanks);
    } else {
        shortToken = readToken(CharSet{}, Blanks);
        token = shortToken.view();
    }

    // An optional sign, then at least one digit; the magnitude is gathered
    // as unsigned so that the most negative 64-bit integer fits. Leading
    // zeros are no digits of it, however many.
    std::string_view text = token;
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    constexpr std::uint64_t Limit = ~std::uint64_t{0};
    std::uint64_t magnitude = 0;
    bool digits = !text.empty(), beyond64Bits = false;
    for (char c : text) {
        if (c < '0' || c > '9') {
            digits = false;
            break;
        }
        if (magnitude > (Limit - static_cast<unsigned>(c - '0')) / 10) beyond64Bits = true;
        if (!beyond64Bits) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    constexpr std::uint64_t LargestNegative = std::uint64_t{1} << 63;
    if (!beyond64Bits && (negative ? magnitude > LargestNegative : magnitude >= LargestNegative)) beyond64Bits = true;
    // Natively a value beyond 64 bits is no integer; on the judges, an
    // integer outside the range like any other.
    if (!digits || (beyond64Bits && !anyLength)) {
        streamFail(PresentationError, insteadOf(shownToken(token), libraryTexts().integerExpected).view());
    }

    std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (beyond64Bits || value < minimum || value > maximum) {
        const LibraryTexts& texts = libraryTexts();
        streamFail(PresentationError, commentOf(texts.numberOutOfRange[0], shownToken(token), texts.numberOutOfRange[1],
                                                minimum, texts.numberOutOfRange[2], maximum)
                                          .view());
    }
    return value;
}

}  // namespace checklib
