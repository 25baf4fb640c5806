// The console on Linux and other POSIX systems: standard error, code page
// 866 written as UTF-8 with ANSI colours on a terminal, the break keys'
// signals and the tone.
#include "platform/platform.h"
#include "platform/posix_parts.h"

#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

namespace checklib::internal::platform {

namespace {

bool consoleIsTerminal = false;
bool consoleHasColour = false;
bool consoleIsVirtualConsole = false;
int pendingColour = -1;

// The state a signal handler shares with the program, which it can reach
// only as globals: the second break key (Ctrl-\) only asks for the run to
// end after the next console write, and a Ctrl-C that ends the run while
// the virtual console's tone sounds silences it first.
volatile sig_atomic_t breakRequested = 0;
volatile sig_atomic_t toneSounding = 0;

void silenceTone() {
#if defined(__linux__)
    ioctl(2, KIOCSOUND, 0);
#endif
    toneSounding = 0;
}

void onInterrupt(int) {
    if (toneSounding) silenceTone();
    _exit(255);
}
void onBreak(int) { breakRequested = 1; }

// Writes until done or the system refuses; a write that takes nothing
// counts as refused, so that it cannot loop for ever.
void writeAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            return;
        }
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

// ANSI foreground code of each text-mode colour; light grey is the
// terminal's own default foreground.
constexpr int AnsiForeground[16] = {30, 34, 32, 36, 31, 35, 33, 39, 90, 94, 92, 96, 91, 95, 93, 97};

// Room for one colour sequence and 256 bytes at three UTF-8 bytes each.
constexpr std::size_t ConsoleChunk = 256;

}  // namespace

void consoleStart() {
    installHandler(SIGINT, onInterrupt);
    installHandler(SIGQUIT, onBreak);
    consoleIsTerminal = isatty(2) == 1;
    const char* noColour = getenv("NO_COLOR");
    const char* term = getenv("TERM");
    consoleHasColour = consoleIsTerminal && (noColour == nullptr || noColour[0] == 0) &&
                       !(term != nullptr && strcmp(term, "dumb") == 0);
#if defined(__linux__)
    int mode = 0;
    consoleIsVirtualConsole = consoleIsTerminal && ioctl(2, KDGETMODE, &mode) == 0;
#endif
}

void consoleSetColour(int colour) { pendingColour = colour & 15; }

void consoleWrite(const char* bytes, std::size_t length) {
    // On the stack, whose pages are there already.
    char consoleBuffer[16 + 3 * ConsoleChunk];
    do {
        std::size_t piece = length < ConsoleChunk ? length : ConsoleChunk;
        char* out = consoleBuffer;
        if (consoleHasColour && pendingColour >= 0) {
            *out++ = '\x1b';
            *out++ = '[';
            int code = AnsiForeground[pendingColour];
            *out++ = static_cast<char>('0' + code / 10);
            *out++ = static_cast<char>('0' + code % 10);
            *out++ = 'm';
        }
        pendingColour = -1;
        for (std::size_t i = 0; i < piece; ++i) out = utf8Of866(static_cast<unsigned char>(bytes[i]), out);
        writeAll(2, consoleBuffer, static_cast<std::size_t>(out - consoleBuffer));
        bytes += piece;
        length -= piece;
    } while (length > 0);
    if (breakRequested) {
        writeAll(2, "^C\r\n", 4);
        _exit(255);
    }
}

void toneStart(unsigned hertz) {
    if (!consoleIsTerminal || hertz <= 18) return;
#if defined(__linux__)
    if (consoleIsVirtualConsole) {
        toneSounding = 1;
        ioctl(2, KIOCSOUND, 1193181 / hertz);
        return;
    }
#endif
    writeAll(2, "\a", 1);
}

void toneStop() {
    if (consoleIsVirtualConsole) silenceTone();
}

void waitMilliseconds(unsigned milliseconds) {
    // Only the tone is waited for, and it sounds only on a terminal.
    if (!consoleIsTerminal || milliseconds == 0) return;
    timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

}  // namespace checklib::internal::platform
