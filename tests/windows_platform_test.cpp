// The Windows platform layer itself: the command line as Windows hands it
// over, the program's path, the console when standard error is a pipe, the
// exit code, and files opened by their UTF-16 names.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "platform/platform.h"
#include "platform/windows_parts.h"
#include "support/child.h"
#include "support/windows_files.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

// Every byte of an open file, read block by block.
std::string readAll(platform::FileHandle handle) {
    std::string got;
    unsigned char block[4096];
    for (std::ptrdiff_t n; (n = platform::readBlock(handle, block, sizeof block)) > 0;)
        got.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(n));
    return got;
}

void show(const char* text) { platform::consoleWrite(text, std::strlen(text)); }

// Runs the child with the whole command line given (program name included)
// and lists what the layer made of it: each argument's bytes in brackets.
ChildResult splitOf(const std::string& commandLine) {
    return runInChild({commandLine}, [] {
        std::string seen;
        for (int i = 1; i <= platform::argumentCount(); ++i) {
            platform::Name a = platform::argumentAt(i);
            seen.append("[").append(a.bytes, a.length).append("]");
        }
        platform::Name past = platform::argumentAt(platform::argumentCount() + 1);
        if (past.length != 0) seen += "<past the end is not empty>";
        // Asked backwards, after the end, each argument is the same.
        std::vector<platform::Name> backwards(static_cast<std::size_t>(platform::argumentCount()) + 1);
        for (int i = platform::argumentCount(); i >= 1; --i) backwards[static_cast<std::size_t>(i)] = platform::argumentAt(i);
        bool same = true;
        for (int i = 1; i <= platform::argumentCount(); ++i) {
            platform::Name a = platform::argumentAt(i);
            const platform::Name& b = backwards[static_cast<std::size_t>(i)];
            same = same && a.bytes == b.bytes && a.length == b.length;
        }
        if (!same) seen += "<asked out of turn they differ>";
        platform::consoleWrite(seen.data(), seen.size());
        platform::exitProcess(0);
    });
}

TEST(WindowsCommandLine, SplitByBlanksWithNothingQuoting) {
    struct Split {
        const char* commandLine;
        const char* arguments;  // as the console shows them (UTF-8)
        const char* edge;
    } cases[] = {
        {"chk in out ans", "[in][out][ans]", "plain"},
        {"C:\\JUDGE\\CHK.EXE in out ans res", "[in][out][ans][res]", "program path with backslashes"},
        {"\"C:\\Program Files\\JUDGE\\chk.exe\" in out ans", "[in][out][ans]", "quoted program name with a blank"},
        {"\"chk\"in out", "[in][out]", "text right after the quoted name is an argument"},
        {"chk in \"out put\" ans", "[in][\"out][put\"][ans]", "a quoted name with a blank is two arguments"},
        {"chk \"\\\"a\\\"\"", "[\"\\\"a\\\"\"]", "backslashes and quotes are ordinary characters"},
        {"chk \t in\t\tout  \t ans \t", "[in][out][ans]", "tabs and runs of blanks separate, at both ends too"},
        {"chk", "", "no arguments"},
        {"chk    ", "", "only blanks"},
        {"chk \xE4\xA0\xA9\xAB.txt \x82\xEB\xA2\xAE\xA4", "[файл.txt][Вывод]", "Cyrillic arguments"},
    };
    for (const Split& c : cases) {
        SCOPED_TRACE(c.edge);
        ChildResult r = splitOf(c.commandLine);
        EXPECT_EQ(r.console, c.arguments);
        EXPECT_EQ(r.exitCode, 0);
    }
}

TEST(WindowsCommandLine, ArgumentsKeepTheirUtf16FormForOpening) {
    TempDir dir;
    // "данные.txt" in code page 866: д=A4 а=A0 н=AD н=AD ы=EB е=A5.
    std::string name = dir.file("\xA4\xA0\xAD\xAD\xEB\xA5.txt");
    writeFileBytes(name, "content");
    ChildResult r = runInChild({"chk", name}, [] {
        platform::Name a = platform::argumentAt(1);
        const wchar_t* native = static_cast<const wchar_t*>(a.native);
        if (native == nullptr) platform::exitProcess(1);
        std::wstring text(native);
        if (text.size() < 10 || text.substr(text.size() - 10) != L"\u0434\u0430\u043D\u043D\u044B\u0435.txt")
            platform::exitProcess(2);
        platform::FileHandle file = platform::openForReading(a);
        if (file == platform::NoFile) platform::exitProcess(3);
        std::string got = readAll(file);
        platform::consoleWrite(got.data(), got.size());
        platform::exitProcess(0);
    });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.console, "content");
}

TEST(WindowsCommandLine, ProgramPathIsTheModuleFile) {
    ChildResult r = runInChild({"whatever.exe"}, [] {
        platform::Name path = platform::programPath();
        std::string bytes(path.bytes, path.length);
        std::wstring native(static_cast<const wchar_t*>(path.native));
        if (native.size() != bytes.size() || wideOf866(bytes) != native) platform::exitProcess(1);
        platform::consoleWrite(path.bytes, path.length);
        platform::exitProcess(0);
    });
    EXPECT_EQ(r.exitCode, 0);
    // Not the name on the command line: the file that runs, with its folders.
    const std::string ending = "\\windows_platform_test.exe";
    ASSERT_GT(r.console.size(), ending.size());
    EXPECT_EQ(r.console.substr(r.console.size() - ending.size()), ending);
    EXPECT_EQ(r.console[1], ':');  // a drive letter
}

TEST(WindowsConsole, APipeGetsTheLinuxBytesWithoutColour) {
    ChildResult r = runInChild({"chk"}, [] {
        platform::consoleSetColour(10);
        show("ok");
        platform::consoleSetColour(7);
        // ☺, ESC as an arrow, Cyrillic А, the no-break space, a bell, a line end.
        show(" \x01\x1b\x80\xFF\x07\r\n");
        platform::toneStart(100);
        platform::waitMilliseconds(30);
        platform::toneStop();
        platform::exitProcess(0x1FF);
    });
    EXPECT_EQ(r.console, "ok ☺←А\u00A0\a\r\n");
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.exitCode, 255);  // the low 8 bits of the code
}

TEST(WindowsConsole, LongTextsArriveWhole) {
    ChildResult r = runInChild({"chk"}, [] {
        static char text[10000];
        for (std::size_t i = 0; i < sizeof text; ++i) text[i] = static_cast<char>(i % 2 == 0 ? 'a' : 0x80);
        platform::consoleWrite(text, sizeof text);
        platform::exitProcess(3);
    });
    std::string expected;
    for (int i = 0; i < 5000; ++i) expected += "aА";
    EXPECT_EQ(r.console, expected);
    EXPECT_EQ(r.exitCode, 3);
}

TEST(WindowsConsole, BreakKeys) {
    // Ctrl-Break is acted on after the next console write; the write after
    // that never happens.
    ChildResult r = runInChild({"chk"}, [] {
        if (!platform::breakKey(CTRL_BREAK_EVENT)) platform::exitProcess(1);
        show("first");
        show("second");
        platform::exitProcess(0);
    });
    EXPECT_EQ(r.console, "first^C\r\n");
    EXPECT_EQ(r.exitCode, 255);

    // Through the verdict: the comment line is never written.
    r = runInChild({"chk"}, [] {
        platform::breakKey(CTRL_BREAK_EVENT);
        finishCheck(WrongAnswer, "note");
    });
    EXPECT_EQ(r.console, "WA Неверный ответ^C\r\n");
    EXPECT_EQ(r.exitCode, 255);

    // With a result file there is no console write, so the break does nothing.
    TempDir dir;
    std::string result = dir.file("result");
    r = runInChild({"chk"}, [&] {
        platform::breakKey(CTRL_BREAK_EVENT);
        resultFileName = fileNameOf(result.c_str());
        finishCheck(WrongAnswer, "note");
    });
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(readFileBytes(result).substr(0, 20), ".Result Number = 1\r\n");

    // Ctrl-C ends the run at once, with nothing more written.
    r = runInChild({"chk"}, [] {
        platform::breakKey(CTRL_C_EVENT);
        show("never");
        platform::exitProcess(0);
    });
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.exitCode, 255);

    // Other events (closing the console window, logging off) keep the
    // system's own handling.
    r = runInChild({"chk"}, [] {
        bool handled = platform::breakKey(CTRL_CLOSE_EVENT);
        show("after");
        platform::exitProcess(handled ? 1 : 0);
    });
    EXPECT_EQ(r.console, "after");
    EXPECT_EQ(r.exitCode, 0);
}

// ---------------------------------------------------------------------------
// Files

platform::FileHandle file = platform::NoFile;

TEST(WindowsFiles, TextOpenAndRead) {
    TempDir dir;
    std::string big(3 * 65536 + 17, 'x');
    big[65536] = '\r';
    big += "\x1a" "after";  // a byte 26 is the library's business, not the file's
    writeFileBytes(dir.file("big"), big);
    writeFileBytes(dir.file("empty"), "");
    CreateDirectoryW(wideOf866(dir.file("folder")).c_str(), nullptr);

    file = platform::openForReading(platform::nameOf(dir.file("big").c_str()));
    ASSERT_NE(file, platform::NoFile);
    EXPECT_EQ(platform::lengthOf(file), static_cast<std::int64_t>(big.size()));
    EXPECT_EQ(readAll(file), big);  // across blocks, every byte
    unsigned char block[16];
    EXPECT_EQ(platform::readBlock(file, block, sizeof block), 0);  // the end stays the end
    platform::closeFile(file);

    file = platform::openForReading(platform::nameOf(dir.file("empty").c_str()));
    ASSERT_NE(file, platform::NoFile);
    EXPECT_EQ(readAll(file), "");
    platform::closeFile(file);

    EXPECT_EQ(platform::openForReading(platform::nameOf(dir.file("missing").c_str())), platform::NoFile);
    EXPECT_EQ(platform::openForReading(platform::nameOf(dir.file("folder").c_str())), platform::NoFile);
    EXPECT_EQ(platform::openForReading(platform::nameOf(dir.file("nowhere\\x").c_str())), platform::NoFile);
}

TEST(WindowsFiles, FilesOpenWhileOthersHoldThem) {
    TempDir dir;
    std::string name = dir.file("held");
    writeFileBytes(name, "12345");
    // The judge may still hold the contestant's output open for writing.
    HANDLE writer = CreateFileW(wideOf866(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    file = platform::openForReading(platform::nameOf(name.c_str()));
    ASSERT_NE(file, platform::NoFile);
    // The length is asked while the text file is open, as a stream does.
    std::int64_t length = -1;
    EXPECT_TRUE(platform::fileLengthReadWrite(platform::nameOf(name.c_str()), length));
    EXPECT_EQ(length, 5);
    EXPECT_EQ(readAll(file), "12345");
    platform::closeFile(file);
    CloseHandle(writer);
}

TEST(WindowsFiles, LengthOpen) {
    TempDir dir;
    writeFileBytes(dir.file("a"), std::string(70000, 'a') + "\x1a" "tail");
    writeFileBytes(dir.file("empty"), "");
    CreateDirectoryW(wideOf866(dir.file("folder")).c_str(), nullptr);
    struct Length {
        std::string name;
        bool opens;
        std::int64_t length;
        const char* edge;
    } cases[] = {
        {dir.file("a"), true, 70005, "every byte counts, the 26 and after it too"},
        {dir.file("empty"), true, 0, "empty"},
        {dir.file("missing"), false, 0, "missing"},
        {dir.file("folder"), false, 0, "a directory"},
    };
    for (const Length& c : cases) {
        SCOPED_TRACE(c.edge);
        std::int64_t length = -1;
        EXPECT_EQ(platform::fileLengthReadWrite(platform::nameOf(c.name.c_str()), length), c.opens);
        if (c.opens) {
            EXPECT_EQ(length, c.length);
        }
    }
}

TEST(WindowsFiles, ReadOnlyAttributeFailsTheLengthOpenAndTheResultFile) {
    TempDir dir;
    std::string name = dir.file("read-only");
    writeFileBytes(name, "1.5");
    SKIP_UNLESS_READ_ONLY(wideOf866(name));
    platform::Name n = platform::nameOf(name.c_str());
    file = platform::openForReading(n);
    ASSERT_NE(file, platform::NoFile);  // reading is allowed
    EXPECT_EQ(readAll(file), "1.5");
    platform::closeFile(file);
    std::int64_t length = -1;
    EXPECT_FALSE(platform::fileLengthReadWrite(n, length));
    EXPECT_FALSE(platform::writeNewFile(n, "x", 1));
    EXPECT_EQ(readFileBytes(name), "1.5");
}

// The read-write rule's open: one open that reads the file and tells what
// fileLengthReadWrite would, while the judge may still hold the file open
// for writing, for a read-only file, a directory and a missing file.
TEST(WindowsFiles, TheWriteCheckingOpen) {
    TempDir dir;
    std::string held = dir.file("held");
    writeFileBytes(held, std::string(70000, 'a') + "\x1a" "tail");
    HANDLE writer = CreateFileW(wideOf866(held).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    bool writable = false;
    std::int64_t length = -1;
    file = platform::openForReadingWithWriteCheck(platform::nameOf(held.c_str()), writable, length);
    ASSERT_NE(file, platform::NoFile);
    EXPECT_TRUE(writable);
    EXPECT_EQ(length, 70005);  // every byte counts, the 26 and after it too
    EXPECT_EQ(readAll(file), std::string(70000, 'a') + "\x1a" "tail");
    platform::closeFile(file);
    CloseHandle(writer);

    CreateDirectoryW(wideOf866(dir.file("folder")).c_str(), nullptr);
    for (const std::string& name : {dir.file("folder"), dir.file("missing")}) {
        writable = true;
        EXPECT_EQ(platform::openForReadingWithWriteCheck(platform::nameOf(name.c_str()), writable, length),
                  platform::NoFile)
            << name;
        EXPECT_FALSE(writable) << name;
    }

    std::string readOnly = dir.file("read-only");
    writeFileBytes(readOnly, "1.5");
    SKIP_UNLESS_READ_ONLY(wideOf866(readOnly));
    writable = true;
    file = platform::openForReadingWithWriteCheck(platform::nameOf(readOnly.c_str()), writable, length);
    ASSERT_NE(file, platform::NoFile);  // reading is allowed
    EXPECT_FALSE(writable);
    EXPECT_EQ(readAll(file), "1.5");
    platform::closeFile(file);
}

TEST(WindowsFiles, ResultFileIsCreatedAnew) {
    TempDir dir;
    std::string name = dir.file("result");
    writeFileBytes(name, std::string(5000, 'z'));
    EXPECT_TRUE(platform::writeNewFile(platform::nameOf(name.c_str()), "abc\r\n", 5));
    EXPECT_EQ(readFileBytes(name), "abc\r\n");  // truncated, not overwritten in place

    EXPECT_TRUE(platform::writeNewFile(platform::nameOf(dir.file("new").c_str()), "", 0));
    EXPECT_EQ(readFileBytes(dir.file("new")), "");

    // "итог" in code page 866: и=A8 т=E2 о=AE г=A3; the file gets the UTF-16 name.
    std::string cyrillic = dir.file("\xA8\xE2\xAE\xA3");
    EXPECT_TRUE(platform::writeNewFile(platform::nameOf(cyrillic.c_str()), "1", 1));
    std::wstring utf16 = wideOf866(dir.path()) + L"/\u0438\u0442\u043E\u0433";
    EXPECT_NE(GetFileAttributesW(utf16.c_str()), INVALID_FILE_ATTRIBUTES);

    CreateDirectoryW(wideOf866(dir.file("folder")).c_str(), nullptr);
    EXPECT_FALSE(platform::writeNewFile(platform::nameOf(dir.file("folder").c_str()), "1", 1));
    EXPECT_FALSE(platform::writeNewFile(platform::nameOf(dir.file("missing\\result").c_str()), "1", 1));
}

}  // namespace
