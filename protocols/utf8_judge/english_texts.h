// The texts of the judges that read UTF-8, for their rows.
//
// Internal to the protocols.
#pragma once

#include <string_view>

#include "checklib/checklib.h"
#include "checklib/library_texts.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

extern const LibraryTexts englishTexts;

// Bytes from a file go into a comment as they are: every comment is made
// safe once, on its way out (JudgeText::appendSafe), the same rule for
// every program; escaping them here too would show each escape escaped
// again. Inline, as native's appendEscaped.
inline void appendAsIs(ShortString& text, std::string_view bytes) { text.append(bytes); }

}  // namespace checklib::internal
