#include "compare/token_text.h"

void appendToken(ShortString& text, TokenStart& token) {
    token.keep();
    text.append('"');
    appendShownBytes(text, {reinterpret_cast<const char*>(token.bytes), token.kept});
    text.append('"');
    if (token.length > token.kept) text.append("...");
}
