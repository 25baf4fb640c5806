#include "compare/token_text.h"

void appendToken(ShortString& text, TokenStart& token) {
    token.keep();
    constexpr char Hex[] = "0123456789ABCDEF";
    text.append('"');
    for (std::size_t i = 0; i < token.kept; ++i) {
        unsigned char c = token.bytes[i];
        if (c == '"' || c == '\\') {
            text.append('\\').append(static_cast<char>(c));
        } else if (c == '\t') {
            text.append("\\t");
        } else if (c == '\n') {
            text.append("\\n");
        } else if (c == '\r') {
            text.append("\\r");
        } else if (c < 0x20 || c >= 0x7F) {
            text.append("\\x").append(Hex[c >> 4]).append(Hex[c & 15]);
        } else {
            text.append(static_cast<char>(c));
        }
    }
    text.append('"');
    if (token.length > token.kept) text.append("...");
}
