// File names between the library's interface and the platform layer, which
// hold the same three fields.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include "checklib/checklib.h"
#include "platform/platform.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

inline platform::Name platformName(const FileName& name) { return {name.bytes, name.length, name.native}; }

inline FileName fileNameFrom(const platform::Name& name) {
    FileName fileName;
    fileName.bytes = name.bytes;
    fileName.length = name.length;
    fileName.native = name.native;
    return fileName;
}

}  // namespace checklib::internal
