// The context that the checker has set, put before the comment of a
// verdict by every protocol's way out.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// The comment as finishCheck reports it: unchanged when no context is set,
// else the context, ": " and the comment (the context alone for an empty
// comment), cut at 255 bytes.
ShortString withContext(std::string_view comment);

}  // namespace checklib::internal
