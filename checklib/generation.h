// What a generator's start-up, its writer and its arguments share.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <string_view>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// testOutput writes to standard output from now on; before, what it holds
// is dropped when the buffer fills.
void startTestOutput();

// The generator's way out: testOutput flushed, then exit 0 when success and
// the flush held, else "generator failed: " and the reason on standard
// error and exit 1.
[[noreturn]] void endGenerator(bool success, std::string_view reason);

// The arguments that positionalArgument and namedArgument read.
void keepGeneratorArguments(int argc, const char* const* argv);

}  // namespace checklib::internal
