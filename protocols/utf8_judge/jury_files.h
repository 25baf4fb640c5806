// The jury's files on the judges that read UTF-8: a judge hands over every
// one of them, so one that cannot be opened is a broken problem, never a
// stream at its end that a contestant's verdict could be drawn from.
//
// Internal to the protocols.
#pragma once

#include "checklib/checklib.h"

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

// Why the file of this name did not open, for a file that the judge has
// handed over: "missing file " and the name when there is none, else
// "cannot open file ", the name, ": " and the system's reason ("permission
// denied"). Asked right after the stream's open failed.
ShortString openFailureText(const FileName& name);

// Opens the input or answer file for reading only; when it cannot be opened
// the run ends with Fail and openFailureText.
void openJuryFile(InStream& stream, const FileName& name, StreamRole role);

}  // namespace checklib::internal
