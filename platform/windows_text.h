// The text rules of the Windows layer, kept apart from the system calls so
// that they can be tested on their own: console attributes, the command
// tail, and the conversions between UTF-16 and code page 866.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checklib::internal::platform {

// The attribute that colour (0-15) is drawn in: the foreground nibble
// becomes the colour, the background nibble of start stays. Bits above the
// eight of the text screen's attribute are dropped.
std::uint16_t consoleAttribute(std::uint16_t start, int colour);

// Where the command tail begins in a whole command line: after the program's
// name, which runs to the closing double quote when it begins with one and
// otherwise to the first blank or tab, as Windows parses it.
const char16_t* commandTailOf(const char16_t* commandLine);

// Code units 0-32 separate arguments; every other one belongs to one.
constexpr bool separatesArguments(char16_t unit) { return unit <= 32; }

// Writes the code page 866 form of length UTF-16 units to out (room for
// length bytes) and returns the count written. A character that code page
// 866 lacks becomes '?', once for a surrogate pair.
std::size_t codePage866Of(const char16_t* text, std::size_t length, char* out);

// The character a code page 866 byte of a file name stands for: 0-127
// themselves, 128-255 by the code page.
char16_t nameUnitOf866(unsigned char byte);

}  // namespace checklib::internal::platform
