// The console on Windows: standard error, written with WriteConsoleW in the
// console's own attributes when it is a console, and as UTF-8 bytes when it
// is a pipe or a file; the failure tone and the two break keys.
#include "platform/windows_system.h"

#include <atomic>

#include "platform/platform.h"
#include "platform/windows_parts.h"
#include "platform/windows_text.h"

namespace checklib::internal::platform {

namespace {

HANDLE console = INVALID_HANDLE_VALUE;
bool isConsole = false;
WORD startAttribute = 0x07;
unsigned toneHertz = 0;

// The break keys are reported on a thread that the system starts for the
// handler, which can reach nothing of the program but a global: Ctrl-Break
// only asks for the run to end after the next console write.
std::atomic<bool> breakRequested{false};

BOOL WINAPI onBreakKey(DWORD event) { return breakKey(event) ? TRUE : FALSE; }

// Pieces of up to Chunk bytes: as UTF-16 for a console, as UTF-8 (at most
// three bytes a character) otherwise.
constexpr std::size_t Chunk = 4096;
wchar_t wideBuffer[Chunk];
char utf8Buffer[3 * Chunk];

void writePiece(const char* bytes, std::size_t length) {
    if (isConsole) {
        for (std::size_t i = 0; i < length; ++i)
            wideBuffer[i] = static_cast<wchar_t>(unicodeOf866(static_cast<unsigned char>(bytes[i])));
        const wchar_t* from = wideBuffer;
        DWORD left = static_cast<DWORD>(length);
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console, from, left, &written, nullptr) || written == 0) return;
            from += written;
            left -= written;
        }
        return;
    }
    char* end = utf8Buffer;
    for (std::size_t i = 0; i < length; ++i) end = utf8Of866(static_cast<unsigned char>(bytes[i]), end);
    const char* from = utf8Buffer;
    DWORD left = static_cast<DWORD>(end - utf8Buffer);
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(console, from, left, &written, nullptr) || written == 0) return;
        from += written;
        left -= written;
    }
}

}  // namespace

bool breakKey(unsigned long event) {
    switch (event) {
    case CTRL_C_EVENT:
        exitProcess(255);
    case CTRL_BREAK_EVENT:
        breakRequested = true;
        return true;
    default:
        return false;
    }
}

void consoleStart() {
    console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    isConsole = console != INVALID_HANDLE_VALUE && console != nullptr && GetConsoleMode(console, &mode);
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (isConsole && GetConsoleScreenBufferInfo(console, &screen)) startAttribute = screen.wAttributes;
    SetConsoleCtrlHandler(onBreakKey, TRUE);
}

void consoleSetColour(int colour) {
    if (isConsole) SetConsoleTextAttribute(console, consoleAttribute(startAttribute, colour));
}

void consoleWrite(const char* bytes, std::size_t length) {
    do {
        std::size_t piece = length < Chunk ? length : Chunk;
        writePiece(bytes, piece);
        bytes += piece;
        length -= piece;
    } while (length > 0);
    if (breakRequested) {
        writePiece("^C\r\n", 4);
        exitProcess(255);
    }
}

// Beep sounds and waits at once, so the tone is started by the wait that
// follows toneStart and lasts as long as it.
void toneStart(unsigned hertz) { toneHertz = isConsole && hertz > 18 ? hertz : 0; }

void toneStop() { toneHertz = 0; }

void waitMilliseconds(unsigned milliseconds) {
    // Only the tone is waited for, and it sounds only on a console.
    if (!isConsole || milliseconds == 0) return;
    if (toneHertz != 0 && Beep(toneHertz, milliseconds)) return;
    Sleep(milliseconds);
}

}  // namespace checklib::internal::platform
