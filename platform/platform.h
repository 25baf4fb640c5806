// The platform layer: the few operations the checking library needs from the
// operating system and the processor. Everything here is declared in plain
// C++ types; no system header is included, and only the implementation files
// in this folder know which system they run on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// ---------------------------------------------------------------------------
// Start-up and exit

// Records the command line, installs the break handlers, sets the x87
// control word (64-bit precision, round to nearest, exceptions masked) where
// there is one, and takes the console's initial state. Called once, first.
void initialise(int argc, char** argv);

// Ends the process with the low 8 bits of code. Never returns.
[[noreturn]] void exitProcess(int code);

// ---------------------------------------------------------------------------
// Names

// A file name or other text handed in from outside. bytes are the name as a
// text (code page 866 where names are not plain bytes), not necessarily
// zero-terminated; native is the system's own zero-terminated form for
// opening, or null when the bytes are that form.
struct Name {
    const char* bytes = nullptr;
    std::size_t length = 0;
    const void* native = nullptr;
};

// A name made from a zero-terminated byte string.
Name nameOf(const char* zeroTerminated);

// ---------------------------------------------------------------------------
// Command line

// The number of arguments: runs of bytes 33-255 in the arguments after the
// program's name, joined by one blank; bytes 0-32 separate them.
int argumentCount();

// The n-th argument (n from 1), whole; an empty name when n is past the end.
Name argumentAt(int n);

// The program's own path as the system gives it, or an empty name.
Name programPath();

// ---------------------------------------------------------------------------
// Console: standard error, code page 866 text converted for the terminal.

// What a code page 866 byte shows on the screen, as a Unicode code point:
// 7, 8, 10 and 13 themselves, the other control bytes and 127 the PC
// screen's glyphs (0 a blank), 128-255 code page 866's characters.
char32_t unicodeOf866(unsigned char byte);

// Writes the UTF-8 form of what the byte shows (one to three bytes) at out
// and returns the end of it.
char* utf8Of866(unsigned char byte, char* out);

// Sets one of the 16 text-mode foreground colours (0-15).
void consoleSetColour(int colour);

// Writes the bytes (code page 866) in one piece. A pending second break key
// is acted on right after it: "^C" and a line end follow, and the process
// ends with exit code 255.
void consoleWrite(const char* bytes, std::size_t length);

// The failure tone: starts a tone of the given frequency, stops it, waits.
void toneStart(unsigned hertz);
void toneStop();
void waitMilliseconds(unsigned milliseconds);

// ---------------------------------------------------------------------------
// Files

// Bytes read from the system at a time by a text file.
constexpr std::size_t TextBufferSize = 128 * 1024;

// A file open for reading, with its read buffer. [next, limit) holds the
// bytes read from the system and not yet taken.
struct TextFile {
    std::intptr_t handle = -1;
    const unsigned char* next = nullptr;
    const unsigned char* limit = nullptr;
    bool exhausted = false;   // no further block will come: physical end or a failed read
    bool readFailed = false;  // a block read failed (not the end of the file)
    unsigned char buffer[TextBufferSize];
};

// Opens an existing file read-only; false when that fails (a directory fails).
bool textOpen(TextFile& file, const Name& name);

// Starts a text file on a handle the system has opened: the buffer empty,
// the first block still to come. For the systems' textOpen.
inline void textStartReading(TextFile& file, std::intptr_t handle) {
    file.handle = handle;
    file.next = file.limit = file.buffer;
    file.exhausted = false;
    file.readFailed = false;
}

// Opens a text file on bytes in memory that outlive it: all of them are in
// its buffer from the start, and no block follows.
inline void textOpenMemory(TextFile& file, const unsigned char* bytes, std::size_t size) {
    file.handle = -1;
    file.next = bytes;
    file.limit = bytes + size;
    file.exhausted = true;
    file.readFailed = false;
}

// Fetches the next block into the buffer; false when none comes (the end of
// the file, or a failed read, which also sets readFailed).
bool textRefill(TextFile& file);

// The end test: true at the physical end, after a failed block read, or when
// the next byte is 26 (which is not consumed, so the test stays true).
inline bool textAtEnd(TextFile& file) {
    if (file.next == file.limit && !textRefill(file)) return true;
    return *file.next == 26;
}

// Takes the next byte; only after textAtEnd has said false.
inline unsigned char textReadByte(TextFile& file) { return *file.next++; }

// Closes the file; nothing is reported.
void textClose(TextFile& file);

// Opens an existing file for reading and writing (never creating it), asks
// its length and closes it again. False when the open fails.
bool fileLengthReadWrite(const Name& name, std::int64_t& length);

// Creates the file anew (an existing one is truncated), writes the bytes and
// closes it. False when any step failed, the close included.
bool writeNewFile(const Name& name, const char* bytes, std::size_t length);

// ---------------------------------------------------------------------------
// Extended real arithmetic: the 80-bit extended format (sign bit, 15-bit
// exponent biased by 16383, 64-bit significand with an explicit integer
// bit), every operation rounded to nearest with ties to even at 64-bit
// precision, denormals kept, overflow giving infinity.

// An extended real in its memory layout: significand in bytes 0-7, sign and
// exponent in bytes 8-9, each little-endian.
struct Extended {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
};

// The ten bytes, lowest first, and back.
void extendedToBytes(Extended value, unsigned char bytes[10]);
Extended extendedFromBytes(const unsigned char bytes[10]);

// Sets the processor's arithmetic for the whole run, once at start-up: on
// the x87 unit 64-bit precision, round to nearest, all exceptions masked.
void arithmeticInitialise();

// An arithmetic session: extendedBegin saves the caller's floating-point
// settings, selects 64-bit precision, round to nearest and masked exceptions,
// and clears the flags; extendedEnd tells whether an overflow or an invalid
// operation happened since, clears the flags and restores the settings.
void extendedBegin();
bool extendedEnd();

Extended extendedFromInteger(std::uint32_t value);  // exact
Extended extendedAdd(Extended a, Extended b);
Extended extendedSubtract(Extended a, Extended b);
Extended extendedMultiply(Extended a, Extended b);
Extended extendedDivide(Extended a, Extended b);
Extended extendedNegate(Extended a);     // flips the sign bit, exact
Extended extendedMagnitude(Extended a);  // clears the sign bit, exact
bool extendedLess(Extended a, Extended b);  // a < b; false when unordered

}  // namespace platform

// The same arithmetic in software, from 64-bit integers only, giving the x87
// unit's results bit for bit. It is always built: it is the arithmetic
// wherever the x87 unit is missing, and elsewhere tests hold the two against
// each other. Its flags are its own: extendedBegin clears them, extendedEnd
// reports and clears them, and there are no settings to save.
namespace platform::software {

void extendedBegin();
bool extendedEnd();
Extended extendedFromInteger(std::uint32_t value);
Extended extendedAdd(Extended a, Extended b);
Extended extendedSubtract(Extended a, Extended b);
Extended extendedMultiply(Extended a, Extended b);
Extended extendedDivide(Extended a, Extended b);
Extended extendedNegate(Extended a);
Extended extendedMagnitude(Extended a);
bool extendedLess(Extended a, Extended b);

}  // namespace platform::software
