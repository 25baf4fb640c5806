// Reading that does not end the run: a token, an integer or a real whose
// fault goes back to the caller, the stream left after the token.
#include "checklib/checklib.h"
#include "checklib/number_syntax.h"

namespace checklib {

using namespace checklib::internal;

TryRead<ShortString> InStream::tryReadToken() {
    TryRead<ShortString> result;
    std::string_view token = readLongToken(Blanks, Blanks);
    if (token.empty()) {
        result.fault = ReadFault::Missing;
        return result;
    }
    result.token = ShortString(token);
    if (token.size() > MaxTokenLength) {
        result.fault = ReadFault::TooLong;
    } else {
        result.value = result.token;
    }
    return result;
}

TryRead<Real> InStream::tryReadReal() {
    TryRead<ShortString> token = tryReadToken();
    TryRead<Real> result{Real{}, token.fault, token.token};
    if (token.fault != ReadFault::None) return result;
    Conversion conversion = textToReal(token.token.view());
    if (conversion.errorPosition != 0) {
        result.fault = ReadFault::Malformed;
    } else {
        result.value = conversion.value;
    }
    return result;
}

TryRead<std::int64_t> InStream::tryReadInteger(std::int64_t minimum, std::int64_t maximum) {
    TryRead<ShortString> token = tryReadToken();
    TryRead<std::int64_t> result{0, token.fault, token.token};
    if (token.fault != ReadFault::None) return result;
    if (!integerFromText(token.token.view(), result.value)) {
        result.fault = ReadFault::Malformed;
    } else if (result.value < minimum || result.value > maximum) {
        result.fault = ReadFault::OutOfRange;
    }
    return result;
}

}  // namespace checklib
