// The jury's files on the judges that read UTF-8: a judge hands over every
// one of them, so one that cannot be opened is a broken problem, never a
// stream at its end that a contestant's verdict could be drawn from.
//
// Internal to the protocols.
#pragma once

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Opens the input or answer file for reading only; when it cannot be opened
// the run ends with Fail, "missing file " and the name.
void openJuryFile(InStream& stream, const FileName& name, StreamRole role);

}  // namespace checklib::internal
