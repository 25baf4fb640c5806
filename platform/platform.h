// The platform layer: the few operations the checking library needs from the
// operating system and the processor. Everything here is declared in plain
// C++ types; no system header is included, and only the implementation files
// in this folder know which system they run on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checklib::internal::platform {

// ---------------------------------------------------------------------------
// Start-up and exit

// Opens every standard stream that is closed on the null device (POSIX:
// descriptors 0, 1 and 2), so that no file opened later takes its place,
// records the command line, installs the break handlers, makes a write to
// a pipe without a reader or past the file-size limit fail instead of
// ending the process (POSIX: SIGPIPE and SIGXFSZ ignored), and takes the
// console's initial state. Called once, first.
void initialise(int argc, char** argv);

// The standard streams, by their numbers.
inline constexpr int StandardInputStream = 0;
inline constexpr int StandardOutputStream = 1;
inline constexpr int StandardErrorStream = 2;

// Whether the standard stream was open when the process started; false
// for one that initialise found closed (what is written to it is lost).
bool standardStreamWasOpen(int stream);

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

// The number of arguments after the program's name. Where the system hands
// them over split (POSIX), each element of argv is one argument exactly as
// given, blanks and all, an empty one included; where it hands over one
// command tail (Windows), the arguments are its runs of bytes 33-255, and
// bytes 0-32 separate them (nothing quotes).
int argumentCount();

// The n-th argument (n from 1), whole; an empty name when n is past the end.
// Asking for each argument in turn costs as much as one pass over the
// command line.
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

// An open file of the system, or NoFile.
using FileHandle = std::intptr_t;
constexpr FileHandle NoFile = -1;

// Opens an existing file for reading only, never creating it; NoFile when
// that fails (a directory fails).
FileHandle openForReading(const Name& name);

// The same, and the opened file's length as lengthOf gives it (-1 when the
// file has none, or when the open failed), from the one look at the file
// that the open takes anyway.
FileHandle openForReading(const Name& name, std::int64_t& length);

// Why a file call failed, as the system tells it: text is its reason in
// English, first letter in lower case ("permission denied"), in static
// storage; missing is true when the name names nothing there (no such file
// or folder).
struct FailureReason {
    bool missing = false;
    const char* text = "";
};

// Why the last openForReading that failed did so (a directory: "is a
// directory").
FailureReason lastOpenFailure();

// Whether the name is a folder that this process may create files in; when
// not, reason tells why.
bool folderForWriting(const Name& name, FailureReason& reason);

// Whether the two names name one file: the same bytes, or two ways to an
// existing file (POSIX: the same device and inode; Windows: the same volume
// and file index). Nothing is opened for reading or writing.
bool sameFile(const Name& first, const Name& second);

// The process's standard input, to be read like a file (a pipe, a file or a
// terminal; it is never seeked); NoFile when it was not open at start-up.
FileHandle standardInput();

// Reads the next bytes, at most capacity: their count, 0 at the end of the
// file, -1 when the read failed.
std::ptrdiff_t readBlock(FileHandle file, unsigned char* into, std::size_t capacity);

// The length of the open file in bytes as the system records it; -1 when it
// has none (a pipe, a terminal).
std::int64_t lengthOf(FileHandle file);

// Where in the open file its next read starts, in bytes from the file's
// start (not where this process began reading: a program before it may have
// read from the same file); -1 when it has none (a pipe, a terminal). Asking
// moves nothing.
std::int64_t positionOf(FileHandle file);

// Closes the file; nothing is reported.
void closeFile(FileHandle file);

// ---------------------------------------------------------------------------
// Talking with another program (an interactor and the contestant's program)

// The process's standard output, to be written like a file.
FileHandle standardOutput();

// Writes all the bytes to the open file. False when it refuses them (a pipe
// whose reader has gone fails here: it ends no process).
bool writeBlock(FileHandle file, const char* bytes, std::size_t length);

// Waits at most milliseconds until a read of the file would not wait (bytes
// have come, the writer has gone, or the file is no pipe). False when the
// time passed with nothing to read.
bool waitReadable(FileHandle file, unsigned milliseconds);

// A clock for bounding waits, in milliseconds from an arbitrary start; it
// never goes back.
std::int64_t monotonicMilliseconds();

// Points standard output at the null device: the reader at its other end
// sees its end, and a later write there is lost rather than landing in a
// file opened since.
void detachStandardOutput();

// Keeps the judge's standard output for the program's own writes and points
// the standard output stream at standard error (ontoStandardError) or at
// the null device, so that nothing else the process writes there (the C and
// C++ streams, a child process) reaches the judge. Called once, at start-up,
// before anything is written. The kept handle (not inherited by child
// processes), or NoFile when standard output was closed at start-up or
// cannot be kept: writes to the judge then fail.
FileHandle keepStandardOutput(bool ontoStandardError);

// Makes the C stream of standard output write its bytes as they are: no
// line feed becomes CR LF (Windows). Called before anything is written.
void binaryStandardOutput();

// Writes all the bytes to the open file as writeBlock does, each line feed
// as the system's text files end a line (CR LF on Windows).
bool writeTextBlock(FileHandle file, const char* bytes, std::size_t length);

// The named pipes (FIFOs) of a dialogue with other programs, opened so that
// no order in which the other side opens its ends can make the two wait
// for each other: every reading end first, with openPipeReading, which
// does not wait for the other side; then each writing end, with
// openPipeWriting, which waits until the other side has opened it to read.
// A read from a reading end waits for the other side's bytes, or its end
// once it has opened and closed its writing end. NoFile when the open
// fails (openPipeReading also when MostPipeReadings are open already).
constexpr std::size_t MostPipeReadings = 64;
FileHandle openPipeReading(const Name& fromPeer);
FileHandle openPipeWriting(const Name& toPeer);
// The open file's first length bytes mapped into memory for reading, for a
// reader that must hold a long run of them in one piece without copying;
// null when the system does not map it (a pipe, a length of 0, no room, or
// a system where files are not mapped). The mapping stays valid after the
// file is closed, until unmapFile.
const unsigned char* mapForReading(FileHandle file, std::int64_t length);
void unmapFile(const unsigned char* bytes, std::int64_t length);

// Opens an existing file for reading and writing (never creating it), asks
// its length and closes it again. False when the open fails.
bool fileLengthReadWrite(const Name& name, std::int64_t& length);

// Opens an existing file for reading, as openForReading does (NoFile when
// that fails), and tells what fileLengthReadWrite would: whether the file
// also opens for reading and writing, and then its length. One open serves
// where the file may be written, so a file is opened once, not twice.
// When NoFile is returned, writable is false.
FileHandle openForReadingWithWriteCheck(const Name& name, bool& writable, std::int64_t& length);

// Creates the file anew (an existing one is truncated), writes the bytes and
// closes it. False when any step failed, the close included.
bool writeNewFile(const Name& name, const char* bytes, std::size_t length);

// Writes the bytes at the end of the file, creating it when it is missing,
// and closes it. False when any step failed, the close included.
bool appendToFile(const Name& name, const char* bytes, std::size_t length);

// Creates the file anew (an existing one is truncated) for writeBlock;
// NoFile when that fails. Closed by closeWritten.
FileHandle createForWriting(const Name& name);

// Closes a file written through createForWriting: false when the system
// reports that its bytes could not all be kept.
bool closeWritten(FileHandle file);

// Removes the file. True when it is gone, one that was never there
// included.
bool removeFile(const Name& name);

// ---------------------------------------------------------------------------
// A reader's own buffer

// Memory for a reader that must hold a run of any length in one piece: a
// buffer of capacity bytes grown to grown bytes (from null and 0 it is
// made), its first capacity bytes kept, though they may move; null when
// the memory cannot be had, the old buffer then left as it was. Given back
// by freeBuffer with its capacity. Where the system can (Linux), the buffer
// is a mapping of its own that grows by moving its pages, never by copying
// them, and asks for large pages once it spans them, so that filling
// 100 MB takes some fifty faults rather than 25,000.
unsigned char* growBuffer(unsigned char* bytes, std::size_t capacity, std::size_t grown);
void freeBuffer(unsigned char* bytes, std::size_t capacity);

}  // namespace checklib::internal::platform
