// The POSIX layer where it meets the system: a write that takes nothing, a
// Ctrl-C while the virtual console's tone sounds, a terminal named as a
// file, and files of 2 GiB and more.
//
// This program defines write and ioctl itself, in the C library's place for
// the layer's calls, so that a test can make every write take nothing and
// can play a Linux virtual console; otherwise both go to the system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "support/child.h"

namespace {

// Every write but one to standard output takes no byte and reports none.
volatile bool writesTakeNothing = false;

// Standard error answers KDGETMODE as a Linux virtual console does, and
// each KIOCSOUND on it is written to standard output as "sound <divisor>".
volatile bool playVirtualConsole = false;

ssize_t systemWrite(int fd, const void* bytes, size_t count) {
    return static_cast<ssize_t>(syscall(SYS_write, fd, bytes, count));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    if (writesTakeNothing && fd != 1) return 0;
    return systemWrite(fd, bytes, count);
}

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    va_list rest;
    va_start(rest, request);
    unsigned long argument = va_arg(rest, unsigned long);
    va_end(rest);
#if defined(__linux__)
    if (playVirtualConsole && fd == 2 && request == KDGETMODE) {
        *reinterpret_cast<int*>(argument) = KD_TEXT;
        return 0;
    }
    if (playVirtualConsole && fd == 2 && request == KIOCSOUND) {
        std::string line = "sound " + std::to_string(static_cast<unsigned>(argument)) + "\n";
        systemWrite(1, line.data(), line.size());
        return 0;
    }
#endif
    return static_cast<int>(syscall(SYS_ioctl, fd, request, argument));
}

namespace {

const std::vector<std::string> Program = {"checker"};

// A loop that spins on a write taking nothing is ended by this alarm, which
// shows as exit code 1000 + SIGALRM instead of a hung test.
constexpr unsigned SpinLimitSeconds = 20;

TEST(PosixLayer, AWriteThatTakesNothingEndsTheLoop) {
    TempDir dir;
    const std::string result = dir.file("res.txt");
    struct Case {
        const char* edge;
        void (*body)(const std::string& result);
    } cases[] = {
        {"the console: the text is lost and the run goes on",
         [](const std::string&) { platform::consoleWrite("ok", 2); }},
        {"the result file: the write fails",
         [](const std::string& name) {
             if (platform::writeNewFile(platform::nameOf(name.c_str()), "0\r\n", 3)) _exit(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        ChildResult r = runInChild(Program, [&] {
            alarm(SpinLimitSeconds);
            writesTakeNothing = true;
            c.body(result);
        });
        EXPECT_EQ(r.exitCode, 100);
        EXPECT_EQ(r.console, "");
    }
}

#if defined(__linux__)
// 1193181 Hz, the timer's clock, divided by the failure tone's 100 Hz.
const std::string SoundOn = "sound 11931\n";
const std::string SoundOff = "sound 0\n";

TEST(PosixLayer, CtrlCSilencesTheVirtualConsoleTone) {
    struct Case {
        const char* edge;
        bool start, stop;   // the tone calls made before the Ctrl-C
        std::string sounds;  // the console's tone as it was set, in order
    } cases[] = {
        {"Ctrl-C while the tone sounds: silenced before the end", true, false, SoundOn + SoundOff},
        {"Ctrl-C after the tone: the speaker is left alone", true, true, SoundOn + SoundOff},
        {"Ctrl-C with no tone: the speaker is left alone", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        playVirtualConsole = true;
        ChildResult r = runInChild(
            Program,
            [&] {
                if (c.start) platform::toneStart(100);
                if (c.stop) platform::toneStop();
                raise(SIGINT);
            },
            true);
        playVirtualConsole = false;
        EXPECT_EQ(r.exitCode, 255);
        EXPECT_EQ(r.output, c.sounds);
    }
}
#endif

// A session leader without a controlling terminal that opens a terminal
// would take it as its own, and with it the terminal's signals; named as a
// file of any kind, a terminal never becomes the controlling terminal.
TEST(PosixLayer, ATerminalNamedAsAFileNeverBecomesTheControllingTerminal) {
    struct Case {
        const char* edge;
        void (*open)(const platform::Name& name);
    } cases[] = {
        {"opened for reading", [](const platform::Name& name) { platform::openForReading(name); }},
        {"opened to tell its length",
         [](const platform::Name& name) {
             std::int64_t length = 0;
             platform::fileLengthReadWrite(name, length);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        const std::string terminal = ptsname(master);
        ChildResult r = runInChild(Program, [&] {
            if (setsid() < 0) _exit(1);
            c.open(platform::nameOf(terminal.c_str()));
            // /dev/tty opens only for a process that has a controlling terminal.
            _exit(open("/dev/tty", O_RDWR | O_NOCTTY) < 0 ? 0 : 2);
        });
        close(master);
        EXPECT_EQ(r.exitCode, 0) << "exit code 2: the terminal became the controlling terminal";
    }
}

// Sparse files (no block written past the first) of sizes that 32-bit file
// offsets cannot hold open, read and tell their length on every system.
TEST(PosixLayer, FilesOf2GiBAndMoreOpenAndTellTheirLength) {
    const struct {
        std::int64_t size;
        const char* edge;
    } cases[] = {
        {(std::int64_t{1} << 31) - 1, "the largest size that a 32-bit offset holds"},
        {std::int64_t{1} << 31, "2 GiB, the smallest that it does not"},
        {(std::int64_t{1} << 32) + 5, "past 4 GiB, where an unsigned 32-bit length wraps"},
    };
    TempDir dir;
    const std::string path = dir.file("large.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        writeFileBytes(path, "5\n");
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
        const platform::Name name = platform::nameOf(path.c_str());

        platform::FileHandle file = platform::openForReading(name);
        ASSERT_NE(file, platform::NoFile);
        unsigned char start[4] = {1, 1, 1, 1};
        EXPECT_EQ(platform::readBlock(file, start, sizeof start), 4);
        EXPECT_EQ(std::string(start, start + 4), std::string("5\n\0\0", 4));
        EXPECT_EQ(platform::lengthOf(file), c.size);
        platform::closeFile(file);

        std::int64_t length = 0;
        EXPECT_TRUE(platform::fileLengthReadWrite(name, length));
        EXPECT_EQ(length, c.size);
    }
}

// The calls an interactor makes on its pipes: a write to a pipe without a
// reader fails and ends nothing, and waitReadable waits for bytes or the
// writer's end, never longer than it is told.
TEST(PosixLayer, PipesOfADialogue) {
    ChildResult gone = runInChild(Program, [] {
        int ends[2];
        if (pipe(ends) != 0) _exit(1);
        close(ends[0]);
        if (platform::writeBlock(ends[1], "? 1\n", 4)) _exit(2);
    });
    EXPECT_EQ(gone.exitCode, 100);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::int64_t start = platform::monotonicMilliseconds();
    EXPECT_FALSE(platform::waitReadable(ends[0], 30));  // a writer, but no bytes yet
    EXPECT_GE(platform::monotonicMilliseconds() - start, 30);
    ASSERT_TRUE(platform::writeBlock(ends[1], "=\n", 2));
    EXPECT_TRUE(platform::waitReadable(ends[0], 10000));
    unsigned char bytes[4];
    EXPECT_EQ(platform::readBlock(ends[0], bytes, sizeof bytes), 2);
    close(ends[1]);
    start = platform::monotonicMilliseconds();
    EXPECT_TRUE(platform::waitReadable(ends[0], 10000));  // the writer has gone: the end is there to read
    EXPECT_LT(platform::monotonicMilliseconds() - start, 5000);
    EXPECT_EQ(platform::readBlock(ends[0], bytes, sizeof bytes), 0);
    close(ends[0]);
}

}  // namespace
