// The POSIX layer where it meets the system: a write that takes nothing, a
// Ctrl-C while the virtual console's tone sounds, a terminal named as a
// file, and files of 2 GiB and more.
//
// This program defines write and ioctl itself, in the C library's place for
// the layer's calls, so that a test can make every write take nothing and
// can play a Linux virtual console; otherwise both go to the system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/kd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "support/child.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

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
        {"opened for reading with the write check",
         [](const platform::Name& name) {
             bool writable = false;
             std::int64_t length = 0;
             platform::openForReadingWithWriteCheck(name, writable, length);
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

// Every byte of an open file, then its close.
std::string readToTheEnd(platform::FileHandle file) {
    std::string bytes;
    unsigned char block[4096];
    for (std::ptrdiff_t n; (n = platform::readBlock(file, block, sizeof block)) > 0;) bytes.append(block, block + n);
    platform::closeFile(file);
    return bytes;
}

// The read-write rule's open: one open that reads the file and tells what
// fileLengthReadWrite would, for every kind of name; the console says what
// a child saw: the bytes, whether the file may be written, its length.
TEST(PosixLayer, TheWriteCheckingOpenReadsAndTellsTheRule) {
    TempDir dir;
    writeFileBytes(dir.file("file"), "12 \x1a" "34");
    writeFileBytes(dir.file("read-only"), "5");
    chmod(dir.file("read-only").c_str(), 0444);
    chmod(dir.path().c_str(), 0755);
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    const struct {
        std::string name;
        bool asNobody;  // root may write anything
        const char* seen;
        const char* edge;
    } cases[] = {
        {dir.file("file"), false, "12 \x1a" "34 writable 6", "a file: every byte, the 26 and after it too"},
        {dir.file("read-only"), true, "5 not writable 0", "a file that may only be read is still read"},
        {dir.file("missing"), false, "no file", "missing"},
        {dir.file("folder"), false, "no file", "a directory"},
        {"/dev/null", false, " writable 0", "a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        ChildResult r = runInChild(Program, [&] {
            if (c.asNobody && geteuid() == 0) {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            }
            bool writable = true;
            std::int64_t length = -1;
            platform::FileHandle file =
                platform::openForReadingWithWriteCheck(platform::nameOf(c.name.c_str()), writable, length);
            std::string seen = file == platform::NoFile
                                   ? std::string(writable ? "writable " : "") + "no file"
                                   : readToTheEnd(file) + (writable ? " writable " : " not writable ") +
                                         std::to_string(length);
            systemWrite(2, seen.data(), seen.size());
        });
        EXPECT_EQ(r.console, c.seen);
    }
}

// A FIFO read through a descriptor that may also write would never end: it
// is read to the end whether its writer opens it first (and waits for a
// reader) or after the checker has opened it (which then waits for a writer).
TEST(PosixLayer, TheWriteCheckingOpenReadsAFifoToItsEnd) {
    for (bool writerFirst : {true, false}) {
        SCOPED_TRACE(writerFirst ? "the writer first" : "the writer after the open");
        TempDir dir;
        static std::string fifo;
        fifo = dir.file("fifo");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ChildResult r = runInChild(Program, [writerFirst] {
            alarm(SpinLimitSeconds);
            pid_t writer = fork();
            if (writer == 0) {
                if (!writerFirst) usleep(200000);
                int fd = open(fifo.c_str(), O_WRONLY);
                _exit(fd >= 0 && systemWrite(fd, "7 8\n", 4) == 4 && close(fd) == 0 ? 0 : 1);
            }
            if (writerFirst) usleep(200000);  // the writer waits in its open
            bool writable = false;
            std::int64_t length = -1;
            platform::FileHandle file =
                platform::openForReadingWithWriteCheck(platform::nameOf(fifo.c_str()), writable, length);
            std::string seen = file == platform::NoFile ? "no file" : readToTheEnd(file);
            seen += writable ? " writable " + std::to_string(length) : " not writable";
            int status = 0;
            waitpid(writer, &status, 0);
            if (status != 0) seen += " (the writer failed)";
            systemWrite(2, seen.data(), seen.size());
        });
        EXPECT_EQ(r.console, "7 8\n writable 0");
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

        std::int64_t opened = 0;
        file = platform::openForReading(name, opened);
        ASSERT_NE(file, platform::NoFile);
        EXPECT_EQ(opened, c.size);
        platform::closeFile(file);

        std::int64_t length = 0;
        EXPECT_TRUE(platform::fileLengthReadWrite(name, length));
        EXPECT_EQ(length, c.size);
    }
}

// The length that an open hands back is lengthOf's: none (-1) for what is
// not a plain file, however the system sizes it, and none when the open
// fails.
TEST(PosixLayer, AnOpenTellsTheLengthThatLengthOfWould) {
    TempDir dir;
    writeFileBytes(dir.file("plain.txt"), "3.14159265\n");
    writeFileBytes(dir.file("empty.txt"), "");
    mkdir(dir.file("folder").c_str(), 0700);
    struct Case {
        std::string path;
        bool opens;
        std::int64_t length;
        const char* edge;
    } cases[] = {
        {dir.file("plain.txt"), true, 11, "a plain file"},
        {dir.file("empty.txt"), true, 0, "an empty plain file"},
        {"/dev/null", true, -1, "a device, sized 0 by the system"},
        {dir.file("folder"), false, -1, "a folder, which does not open"},
        {dir.file("missing.txt"), false, -1, "nothing there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        std::int64_t length = 12345;
        platform::FileHandle file = platform::openForReading(platform::nameOf(c.path.c_str()), length);
        EXPECT_EQ(file != platform::NoFile, c.opens);
        EXPECT_EQ(length, c.length);
        if (file != platform::NoFile) {
            EXPECT_EQ(platform::lengthOf(file), c.length);
            platform::closeFile(file);
        }
    }
}

// The lines of /proc/self/smaps that describe the mapping holding p: its
// address line first, then its fields; empty when none holds it.
std::string mappingOf(const void* p) {
    std::string all = readFileBytes("/proc/self/smaps");
    auto address = reinterpret_cast<std::uintptr_t>(p);
    std::string found;
    bool inside = false;
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(at, end - at);
        at = end + 1;
        unsigned long long low = 0, high = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &low, &high) == 2) {
            inside = address >= low && address < high;
        }
        if (inside) found += line + "\n";
    }
    return found;
}

// A reader's own buffer keeps its bytes as it grows from nothing past the
// size of a large page, wherever its pages move; on Linux it is a mapping
// of its own that asks for large pages once it can hold one.
TEST(PosixLayer, AReadersBufferKeepsItsBytesAsItGrows) {
    unsigned char* bytes = nullptr;
    std::size_t capacity = 0;
    for (std::size_t grown = 128 * 1024; grown <= (std::size_t{64} << 20); grown *= 2) {
        unsigned char* moved = platform::growBuffer(bytes, capacity, grown);
        ASSERT_NE(moved, nullptr) << grown;
        for (std::size_t i = 0; i < capacity; i += 4093) {
            ASSERT_EQ(moved[i], static_cast<unsigned char>(i / 4093 * 7)) << "byte " << i << " of " << grown;
        }
        for (std::size_t i = capacity; i < grown; ++i) {
            if (i % 4093 == 0) moved[i] = static_cast<unsigned char>(i / 4093 * 7);
        }
        moved[grown - 1] = 1;  // every byte is the buffer's to write
        bytes = moved;
        capacity = grown;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The advice shows as hg where the system takes it (a kernel with
    // transparent huge pages, not an emulator that passes it over), as a
    // probe of the test's own tells.
    const std::size_t probeSize = std::size_t{4} << 20;
    void* probe = mmap(nullptr, probeSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    bool advised = madvise(probe, probeSize, MADV_HUGEPAGE) == 0 && mappingOf(probe).find(" hg") != std::string::npos;
    munmap(probe, probeSize);
    if (advised) {
        EXPECT_NE(mappingOf(bytes).find(" hg"), std::string::npos) << mappingOf(bytes);
    }
#endif
    platform::freeBuffer(bytes, capacity);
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
