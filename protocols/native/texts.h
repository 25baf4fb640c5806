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
// and a backslash after a backslash, \t, \n, \r, and every other byte \xNN.
void appendEscaped(ShortString& text, std::string_view bytes);

}  // namespace checklib::internal
