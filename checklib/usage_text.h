// The usage failure of most judges: one line in ASCII.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <string_view>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// "usage: ", the program's file name (what follows its last slash or
// backslash) and the synopsis, as in
//     usage: checker-cms <input> <jury answer> <contestant output> [anything]
ShortString usageText(std::string_view synopsis);

}  // namespace checklib::internal
