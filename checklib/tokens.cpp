// Tokens and real numbers read from a stream.
#include "checklib/checklib.h"
#include "checklib/cp866_text.h"

namespace {

constexpr auto TokenTooLong = cp866("Слишком длинная строка во входном файле");
constexpr auto UnexpectedEnd = cp866("Неожиданный конец файла, ожидалось вещественное число");
constexpr auto InsteadOf = cp866("Вместо \"");
constexpr auto RealExpected = cp866("\" ожидалось вещественное число");

}  // namespace

ShortString InStream::readToken(const CharSet& skip, const CharSet& stop) {
    skipChars(skip);
    ShortString token;  // the one buffer the token is built in
    while (!atEnd() && !stop.contains(cur)) {
        if (token.length == MaxTokenLength) streamFail(PresentationError, TokenTooLong);
        token.bytes[token.length++] = static_cast<char>(nextChar());
    }
    return token;
}

Real InStream::readReal() {
    skipChars(Blanks);
    if (atEnd()) streamFail(PresentationError, UnexpectedEnd);
    ShortString token = readToken(CharSet{}, Blanks);
    Conversion conversion = textToReal(token.view());
    if (conversion.errorPosition != 0) {
        // Cut at 255: whole up to a 217-character token, no closing quote from 247.
        ShortString comment(InsteadOf);
        comment.append(token.view()).append(RealExpected);
        streamFail(PresentationError, comment.view());
    }
    return conversion.value;
}
