// Tokens and real numbers read from a stream.
#include "checklib/checklib.h"

ShortString InStream::readToken(const CharSet& skip, const CharSet& stop) {
    skipChars(skip);
    ShortString token;
    while (!atEnd() && !stop.contains(cur)) token.append(static_cast<char>(nextChar()));
    return token;
}

Real InStream::readReal() {
    return Real{};
}
