// Tokens, lines, integers and real numbers read from a stream.
#include "checklib/checklib.h"
#include "checklib/library_texts.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// "<insteadOf><token><expected>", cut at 255: whole up to a 217-character
// token in the native texts, no closing quote from 247.
ShortString insteadOf(const ShortString& token, std::string_view expected) {
    ShortString comment(libraryTexts().insteadOf);
    comment.append(token.view()).append(expected);
    return comment;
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
        if (strict_) strictFail(curByte(), "expected a line end, found the end of the file");
    } else {
        nextChar();  // the line feed
    }
    return line;
}

Real InStream::readReal() {
    skipChars(Blanks);
    if (atEnd()) streamFail(PresentationError, libraryTexts().realAtEnd);
    ShortString token = readToken(CharSet{}, Blanks);
    Conversion conversion = textToReal(token.view());
    if (conversion.errorPosition != 0) streamFail(PresentationError, insteadOf(token, libraryTexts().realExpected).view());
    return conversion.value;
}

std::int64_t InStream::readInteger(std::int64_t minimum, std::int64_t maximum) {
    if (strict_) return readCanonicalInteger(minimum, maximum);  // strict_reading.cpp
    skipChars(Blanks);
    if (atEnd()) streamFail(PresentationError, libraryTexts().integerAtEnd);
    ShortString token = readToken(CharSet{}, Blanks);

    // An optional sign, then at least one digit; the magnitude is gathered
    // as unsigned so that the most negative 64-bit integer fits.
    std::string_view text = token.view();
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    constexpr std::uint64_t Limit = ~std::uint64_t{0};
    std::uint64_t magnitude = 0;
    bool valid = !text.empty();
    for (char c : text) {
        if (c < '0' || c > '9' || magnitude > (Limit - static_cast<unsigned>(c - '0')) / 10) {
            valid = false;
            break;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    constexpr std::uint64_t LargestNegative = std::uint64_t{1} << 63;
    if (valid && (negative ? magnitude > LargestNegative : magnitude >= LargestNegative)) valid = false;
    if (!valid) streamFail(PresentationError, insteadOf(token, libraryTexts().integerExpected).view());

    std::int64_t value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < minimum || value > maximum) {
        const LibraryTexts& texts = libraryTexts();
        streamFail(PresentationError, commentOf(texts.numberOutOfRange[0], token, texts.numberOutOfRange[1], minimum,
                                                texts.numberOutOfRange[2], maximum)
                                          .view());
    }
    return value;
}

}  // namespace checklib
