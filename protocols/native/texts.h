// The native judges' texts, for their row.
//
// Internal to the native row.
#pragma once

#include <string_view>

#include "checklib/checklib.h"
#include "checklib/library_texts.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

extern const LibraryTexts russianTexts;

// Bytes from a file in a comment: printable ASCII as it is, a double quote
// and a backslash after a backslash, \t, \n, \r, and every other byte \xNN:
// the console and the result file would otherwise carry the bytes as code
// page 866 characters and control bytes. Inline, as what the row's table
// points to: where two units both hold the one header's definitions, the
// linker's first complaint stays the one that says the fix.
inline void appendEscaped(ShortString& text, std::string_view bytes) {
    constexpr char Hex[] = "0123456789ABCDEF";
    for (char byte : bytes) {
        unsigned char c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            text.append('\\').append(byte);
        } else if (c == '\t') {
            text.append("\\t");
        } else if (c == '\n') {
            text.append("\\n");
        } else if (c == '\r') {
            text.append("\\r");
        } else if (c < 0x20 || c >= 0x7F) {
            text.append("\\x").append(Hex[c >> 4]).append(Hex[c & 15]);
        } else {
            text.append(byte);
        }
    }
}

}  // namespace checklib::internal
