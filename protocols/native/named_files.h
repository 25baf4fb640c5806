// The files that the native command line names besides the result file,
// which start-up records and the way out keeps the result file from.
//
// Internal to the native protocol.
#pragma once

#include <cstddef>

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// A checker's input, output and answer file; an interactor's input and
// answer file. Set by start-up before the first stream opens; namedFileCount
// is 0 until then.
constexpr std::size_t MostNamedFiles = 3;
extern FileName namedFiles[MostNamedFiles];
extern std::size_t namedFileCount;

}  // namespace checklib::internal
