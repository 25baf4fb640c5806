// Input streams: what a stream delivers, where it ends, how its errors are
// routed by the file's role, and the opens of real files.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "checklib/byte_vectors.h"
#include "checklib/checklib.h"
#include "support/child.h"

namespace {

const std::vector<std::string> Program = {"checker"};

const unsigned char* bytesOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Every character the stream delivers until its end.
std::string drain(InStream& s) {
    std::string seen;
    while (!s.atEnd()) seen += static_cast<char>(s.nextChar());
    return seen;
}

struct Delivery {
    const char* edge;
    std::string file;
    std::string delivered;
};

const Delivery Deliveries[] = {
    {"empty file", "", ""},
    {"two characters", "ab", "ab"},
    {"ends at the first byte 26", "12\x1a" "34", "12"},
    {"byte 26 first", "\x1a" "abc", ""},
    {"line ends pass unchanged", "1\r\n2\n", "1\r\n2\n"},
    {"NUL and 255 are characters", std::string("\0x\xff", 3), std::string("\0x\xff", 3)},
};

TEST(InStream, DeliversTheBytesUpToTheEndOrTheFirstByte26) {
    TempDir dir;
    for (const Delivery& d : Deliveries) {
        SCOPED_TRACE(d.edge);
        InStream memory;
        memory.openMemory(fileNameOf("m"), OutputRole, bytesOf(d.file), d.file.size());
        EXPECT_EQ(drain(memory), d.delivered);

        std::string path = dir.file("f");
        writeFileBytes(path, d.file);
        InStream& file = answerStream;
        file.open(fileNameOf(path.c_str()), AnswerRole);
        EXPECT_TRUE(file.opened);
        EXPECT_EQ(file.size, static_cast<std::int64_t>(d.file.size()));  // every byte, 26 and after
        EXPECT_EQ(drain(file), d.delivered);
        if (d.file.find(EndMarker) != std::string::npos) {
            EXPECT_EQ(*file.buffered(), EndMarker);  // a byte 26 is not consumed
        }
        file.close();
        EXPECT_FALSE(file.opened);
        file.close();  // a second close touches nothing
    }
}

// readToPhysicalEnd: a byte 26 is then a character, called before the
// first read or once the stream has stopped at a 26.
struct PhysicalEnd {
    const char* edge;
    std::string file;
    std::size_t readFirst;  // characters taken in the usual mode before the switch
    std::string delivered;  // from the switch to the physical end
};

const PhysicalEnd PhysicalEnds[] = {
    {"a 26 inside", "12\x1a" "34", 0, "12\x1a" "34"},
    {"a 26 first, the stream at its end after the open", "\x1a" "ab", 0, "\x1a" "ab"},
    {"switched where the stream stopped at a 26", "12\x1a\x1a" "3", 2, "\x1a\x1a" "3"},
    {"a 26 last", "1\x1a", 1, "\x1a"},
    {"no 26: the same bytes", "12", 0, "12"},
    {"at the physical end it stays there", "12", 2, ""},
};

TEST(InStream, ReadsToThePhysicalEnd) {
    TempDir dir;
    for (const PhysicalEnd& p : PhysicalEnds) {
        SCOPED_TRACE(p.edge);
        std::string path = dir.file("f");
        writeFileBytes(path, p.file);
        InStream memory;
        memory.openMemory(fileNameOf("m"), OutputRole, bytesOf(p.file), p.file.size());
        InStream& file = outputStream;
        file.open(fileNameOf(path.c_str()), OutputRole);
        for (InStream* s : {&memory, &file}) {
            EXPECT_TRUE(s->endsAtByte26());
            for (std::size_t i = 0; i < p.readFirst; ++i) s->nextChar();
            s->readToPhysicalEnd();
            EXPECT_FALSE(s->endsAtByte26());
            EXPECT_EQ(drain(*s), p.delivered);
            EXPECT_TRUE(s->atEnd());
        }
        file.close();
        // Opened anew, a stream ends at the first 26 again.
        file.open(fileNameOf(path.c_str()), OutputRole);
        EXPECT_TRUE(file.endsAtByte26());
        EXPECT_EQ(drain(file), p.file.substr(0, p.file.find(EndMarker)));
        file.close();
    }
}

TEST(InStream, ThePhysicalEndAcrossBuffersAndSkips) {
    // 26s at the edge of a buffer, among blanks and in a long run of them.
    TempDir dir;
    std::string path = dir.file("big");
    std::string bytes = std::string(InStream::BufferSize - 1, ' ') + "\x1a\x1a" + std::string(300, ' ') + "\x1a";
    writeFileBytes(path, bytes);
    InStream& s = outputStream;
    s.open(fileNameOf(path.c_str()), OutputRole);
    s.readToPhysicalEnd();
    s.skipChars(Blanks);
    EXPECT_FALSE(s.atEnd());
    EXPECT_EQ(s.nextChar(), EndMarker);
    EXPECT_EQ(s.nextChar(), EndMarker);
    EXPECT_FALSE(s.atEndAfterBlanks());
    EXPECT_EQ(s.cur, EndMarker);
    s.nextChar();
    EXPECT_TRUE(s.atEndAfterBlanks());
    s.close();
}

TEST(InStream, LargeFilesAcrossManyBuffers) {
    // Blanks over several buffers, then a character, then a byte 26 and more.
    TempDir dir;
    std::string path = dir.file("big");
    std::string bytes = std::string(3 * InStream::BufferSize + 17, ' ') + "x" +
                        std::string(InStream::BufferSize, '\n') + "y\x1a" "z";
    writeFileBytes(path, bytes);
    InStream& s = outputStream;
    s.open(fileNameOf(path.c_str()), OutputRole);
    // Each block is read to the start of a line of 64 bytes: the system
    // copies it several times more slowly to a place a few bytes past one.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s.buffered() - 1) % 64, 0u);
    EXPECT_FALSE(s.atEndAfterBlanks());
    EXPECT_EQ(s.cur, 'x');
    s.nextChar();
    EXPECT_FALSE(s.atEndAfterBlanks());
    EXPECT_EQ(s.nextChar(), 'y');
    EXPECT_TRUE(s.atEndAfterBlanks());
    s.close();
}

TEST(InStream, SkippingCharacters) {
    struct Skip {
        const char* edge;
        std::string file;
        CharSet set;
        bool atEnd;
        char cur;  // when not at the end
    } skips[] = {
        {"line feed, spaces and a tab", "\n  \t", Blanks, true, 0},
        {"a blank, then x", " x", Blanks, false, 'x'},
        {"form feed is no blank", " \f", Blanks, false, '\f'},
        {"vertical tab is no blank", "\v", Blanks, false, '\v'},
        {"NUL is no blank", std::string(" \0", 2), Blanks, false, '\0'},
        {"an empty set passes nothing", "  ", CharSet{}, false, ' '},
        {"a set holding 26 still stops at the end", "aa\x1a" "a", CharSet{'a', 26}, true, 0},
        {"a set of letters", "abcab!", CharSet{'a', 'b', 'c'}, false, '!'},
    };
    for (const Skip& k : skips) {
        SCOPED_TRACE(k.edge);
        InStream s;
        s.openMemory(fileNameOf("m"), InputRole, bytesOf(k.file), k.file.size());
        s.skipChars(k.set);
        EXPECT_EQ(s.atEnd(), k.atEnd);
        if (!k.atEnd) {
            EXPECT_EQ(s.cur, static_cast<unsigned char>(k.cur));
        }
    }
}

// A long run of members is passed over many bytes at a time, in blocks of up
// to 128 bytes after the first 16. Whatever ends the run must stop it at every
// position within a block and on either side of a buffer boundary; a byte 26
// ends the stream there and stays unconsumed even when the set holds it.
struct LongRun {
    const char* edge;
    CharSet set;
    std::string members;  // repeated to make the run
    char stop;            // EndMarker: the stream ends there
    std::string after;    // members, then a character, so that an overshoot shows
};

const LongRun LongRuns[] = {
    {"every blank, then x", Blanks, "\t\n\r ", 'x', " \ty"},
    {"vertical tab, between the blanks 10 and 13", Blanks, " \r\n", '\v', "\n y"},
    {"NUL", Blanks, " ", '\0', " y"},
    {"byte 26 in blanks", Blanks, " \n", EndMarker, "  y"},
    {"a set holding 26", CharSet{'a', 26}, "a", EndMarker, "aa"},
    {"one member; NUL stops it", CharSet{' '}, " ", '\0', " y"},
    {"more members than a block compares", CharSet{9, 10, 13, 32, 'a'}, "a \n", 'x', "a y"},
    // Blocks of members with distinct low four bits look each byte up by
    // those bits: a byte that shares them with a member, or one from 128 on,
    // is no member; members that share them, or one from 128 on, are
    // compared one by one.
    {"a byte with a blank's low four bits", Blanks, "\t\n\r ", '*', " y"},
    {"a byte from 128 on with a blank's low four bits", Blanks, "\n ", '\x89', " y"},
    {"members with the same low four bits", CharSet{' ', '0'}, " 0", '1', "0 y"},
    {"a member from 128 on", CharSet{0xE0, ' '}, "\xE0 ", '`', " y"},
};

// Where the stream over bytes stops: at the stop, which stays current, or at
// its end with the 26 not consumed.
void expectStopped(InStream& s, const LongRun& k) {
    if (k.stop == static_cast<char>(EndMarker)) {
        ASSERT_TRUE(s.atEnd());
        ASSERT_NE(s.buffered(), s.bufferedEnd());
        ASSERT_EQ(*s.buffered(), EndMarker);  // not consumed
    } else {
        ASSERT_FALSE(s.atEnd());
        ASSERT_EQ(s.cur, static_cast<unsigned char>(k.stop));
        ASSERT_EQ(s.nextChar(), static_cast<unsigned char>(k.stop));
    }
}

// The run's members repeated to at least length bytes.
std::string runOf(const LongRun& k, std::size_t length) {
    std::string run;
    while (run.size() < length) run += k.members;
    return run;
}

// Runs of length first to last, the stop right after; checks where it stops.
void expectLongRunsStop(const LongRun& k, std::size_t first, std::size_t last, bool fromFile) {
    TempDir dir;
    std::string run = runOf(k, last);
    for (std::size_t n = first; n <= last; ++n) {
        SCOPED_TRACE(n);
        std::string bytes = run.substr(0, n) + k.stop + k.after;
        InStream s;
        if (fromFile) {
            std::string path = dir.file("run");
            writeFileBytes(path, bytes);
            s.open(fileNameOf(path.c_str()), InputRole);
        } else {
            s.openMemory(fileNameOf("m"), InputRole, bytesOf(bytes), bytes.size());
        }
        s.skipChars(k.set);
        expectStopped(s, k);
        s.close();
    }
}

// Runs each check with every sweep the processor offers: with AVX2's where it
// has it, and then with the 16-byte vectors every machine has.
template <typename Check>
void withEachSweep(const Check& check) {
    check();
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (!checklib::internal::avx2Available()) return;
    SCOPED_TRACE("without AVX2");
    checklib::internal::avx2Answer = 1;
    check();
    checklib::internal::avx2Answer = 2;
#endif
}

TEST(InStream, LongRunsStopAtEveryPosition) {
    withEachSweep([] {
        for (const LongRun& k : LongRuns) {
            SCOPED_TRACE(k.edge);
            expectLongRunsStop(k, 0, 400, false);
        }
    });
}

// The first block of a sweep lies wherever the run starts, the blocks after
// it on whole lines of 64 bytes: from every start within a line, each stop
// within the first block, the blocks after it and the bytes left after them
// is found.
TEST(InStream, LongRunsStopWhereverTheyStartInALine) {
    alignas(64) static unsigned char area[64 + 400];
    withEachSweep([] {
        for (const LongRun& k : LongRuns) {
            SCOPED_TRACE(k.edge);
            std::string run = runOf(k, 300);
            for (std::size_t start = 0; start < 64; ++start) {
                SCOPED_TRACE(start);
                for (std::size_t n = 0; n <= 300; ++n) {
                    std::string bytes(1, 'x');
                    bytes.append(run, 0, n);
                    bytes += k.stop;
                    bytes += k.after;
                    std::memcpy(area + start, bytes.data(), bytes.size());
                    InStream s;
                    s.openMemory(fileNameOf("m"), InputRole, area + start, bytes.size());
                    s.nextChar();  // the run starts at area + start + 1, cur its first member
                    s.skipChars(k.set);
                    ASSERT_NO_FATAL_FAILURE(expectStopped(s, k)) << n;
                }
            }
        }
    });
}

#if defined(CHECKLIB_INTERNAL_AVX2)
// The sweeps ask for AVX2 themselves, on their first long run, instead of
// through the compiler's start-up; the answer is the compiler's.
TEST(InStream, Avx2IsAskedForWithTheCompilersAnswer) {
    EXPECT_EQ(checklib::internal::avx2Available(), __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(checklib::internal::askForAvx2(), checklib::internal::avx2Available());
}
#endif

TEST(InStream, LongRunsStopOnEitherSideOfABufferBoundary) {
    withEachSweep([] {
        for (const LongRun& k : LongRuns) {
            SCOPED_TRACE(k.edge);
            expectLongRunsStop(k, InStream::BufferSize - 140, InStream::BufferSize + 140, true);
        }
    });
}

TEST(InStream, AtTheEndWhenReadingPastItIsAllowed) {
    std::string bytes = "a";
    InStream s;
    s.openMemory(fileNameOf("m"), OutputRole, bytesOf(bytes), bytes.size());
    allowReadAtEnd = true;
    EXPECT_EQ(s.nextChar(), 'a');
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.nextChar(), EndMarker);
        EXPECT_EQ(s.currentChar(), EndMarker);
        EXPECT_TRUE(s.atEnd());
    }
    allowReadAtEnd = false;
}

// Runs body in a child and expects the run to end with the given console
// text (without its final blank and line end) and exit code.
void expectEnd(const std::function<void()>& body, const std::string& console, int exitCode) {
    ChildResult r = runInChild(Program, body);
    EXPECT_EQ(r.console, console + " \r\n");
    EXPECT_EQ(r.exitCode, exitCode);
    EXPECT_EQ(r.output, "");
}

TEST(InStream, ErrorsAreRoutedByRole) {
    static const std::string ab = "ab";
    for (StreamRole role : {InputRole, OutputRole, AnswerRole}) {
        SCOPED_TRACE(static_cast<int>(role));
        const std::string suffix = role == OutputRole ? "" : " (ab.txt)";
        // Reading past the end is always Fail.
        expectEnd(
            [role] {
                InStream& s = role == OutputRole ? outputStream : answerStream;
                s.openMemory(fileNameOf("ab.txt"), role, bytesOf(ab), ab.size());
                s.nextChar();
                s.nextChar();
                s.nextChar();
            },
            "ОШИБКА Чтение после конца файла" + suffix, 5);
        // A reader's presentation error stays one only in the output file.
        expectEnd(
            [role] {
                InStream& s = answerStream;
                s.openMemory(fileNameOf("ab.txt"), role, bytesOf(ab), ab.size());
                s.streamFail(PresentationError, "bad");
            },
            role == OutputRole ? "PE Неверный формат вывода bad" : "ОШИБКА bad (ab.txt)", role == OutputRole ? 2 : 5);
    }
}

TEST(InStream, CommentWithTheNameIsCutAt255Bytes) {
    static const std::string name(250, 'n');
    ChildResult r = runInChild(Program, [] {
        answerStream.openMemory(fileNameOf(name.c_str()), AnswerRole, nullptr, 0);
        answerStream.streamFail(PresentationError, "bad");
    });
    // "bad (" and 250 bytes of the name fill the comment's 255: no closing
    // parenthesis; the console line, a blank longer, loses the last byte.
    EXPECT_EQ(r.console, "ОШИБКА bad (" + name.substr(0, 249));
    EXPECT_EQ(r.exitCode, 5);
}

TEST(InStream, MissingFilesByRole) {
    TempDir dir;
    for (const std::string& name : {dir.file("none"), dir.path()}) {  // missing, and a directory
        SCOPED_TRACE(name);
        for (InStream* s : {&inputStream, &answerStream}) {
            s->open(fileNameOf(name.c_str()), s == &inputStream ? InputRole : AnswerRole);
            EXPECT_TRUE(s->atEnd());
            EXPECT_FALSE(s->opened);
            EXPECT_EQ(s->size, 0);
            s->close();
        }
        expectEnd([&] { outputStream.open(fileNameOf(name.c_str()), OutputRole); },
                  "PE Неверный формат вывода Отсутствует файл " + name, 2);
    }
}

TEST(InStream, EmptyOutputFileOpensAtItsEnd) {
    TempDir dir;
    std::string path = dir.file("empty");
    writeFileBytes(path, "");
    outputStream.open(fileNameOf(path.c_str()), OutputRole);
    EXPECT_TRUE(outputStream.opened);
    EXPECT_TRUE(outputStream.atEnd());
    EXPECT_EQ(outputStream.size, 0);
    outputStream.close();
}

TEST(InStream, FileThatCannotBeWrittenFailsInEveryRole) {
    TempDir dir;
    std::string path = dir.file("read-only");
    writeFileBytes(path, "5");
    chmod(path.c_str(), 0444);
    chmod(dir.path().c_str(), 0755);
    for (StreamRole role : {InputRole, OutputRole, AnswerRole}) {
        SCOPED_TRACE(static_cast<int>(role));
        expectEnd(
            [&] {
                // Root may write anything, so the child drops to nobody.
                if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                    return;
                InStream& s = role == OutputRole ? outputStream : answerStream;
                s.open(fileNameOf(path.c_str()), role);
            },
            "ОШИБКА Ошибка открытия файла " + path, 5);
    }
}

TEST(InStream, FailedReadIsReported) {
    // Reading /proc/self/mem from its start fails with an I/O error.
    expectEnd([] { answerStream.open(fileNameOf("/proc/self/mem"), AnswerRole); },
              "ОШИБКА Ошибка чтения файла (/proc/self/mem)", 5);
}

TEST(InStream, DevicesAndPipesAreReadLikeFiles) {
    inputStream.open(fileNameOf("/dev/null"), InputRole);
    EXPECT_TRUE(inputStream.opened);
    EXPECT_TRUE(inputStream.atEnd());
    inputStream.close();

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], " 7 \x1a", 4), 4);
    close(ends[1]);
    std::string name = "/dev/fd/" + std::to_string(ends[0]);
    outputStream.open(fileNameOf(name.c_str()), OutputRole);
    EXPECT_FALSE(outputStream.atEndAfterBlanks());
    EXPECT_EQ(outputStream.nextChar(), '7');
    EXPECT_TRUE(outputStream.atEndAfterBlanks());
    outputStream.close();
    close(ends[0]);
}

}  // namespace
