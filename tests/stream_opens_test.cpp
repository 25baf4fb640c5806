// The other ways to open a stream (read access only, standard input) and
// passing over buffered bytes, as a checker scanning long runs itself does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "checklib/checklib.h"
#include "support/child.h"

namespace {

// A view of the string's own bytes, not a copy, so the string must outlive the stream opened over
// it.
const unsigned char* bytesOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// The byte in cur has already left the buffer. With "abcdef" and a count of 2, cur is 'a', the
// bytes b and c are passed over, and the one further step puts 'd' in cur.
TEST(PassBuffered, MovesAsCountPlusOneCallsOfNextChar) {
    struct Case {
        std::string bytes;
        std::size_t count;
        int cur;  // afterwards
        const char* edge;
    } cases[] = {
        {"abcdef", 0, 'b', "none buffered passed: one nextChar"},
        {"abcdef", 2, 'd', "cur and two more"},
        {"abcdef", 5, EndMarker, "every buffered byte: the end"},
        {"abc\x1a" "def", 2, EndMarker, "up to a byte 26, which ends the stream"},
    };
    for (const Case& c : cases) {
        InStream s;
        s.openMemory(fileNameOf("m"), InputRole, bytesOf(c.bytes), c.bytes.size());
        // Opening takes the first byte into cur, which leaves size - 1 buffered. That holds for
        // the text with a byte 26 too: the buffered range runs on past it, and the end shows when
        // cur reaches it.
        ASSERT_EQ(s.bufferedEnd() - s.buffered(), static_cast<std::ptrdiff_t>(c.bytes.size() - 1)) << c.edge;
        s.passBuffered(c.count);
        EXPECT_EQ(s.cur, c.cur) << c.edge;
    }
}

TEST(PassBuffered, AScanOverAFileOfManyBuffers) {
    // Counts the letters x of a file three buffers long by scanning each
    // buffer, as a checker's own fast loop would.
    TempDir dir;
    std::string bytes;
    for (std::size_t i = 0; i < 3 * InStream::BufferSize; ++i) bytes += i % 7 == 0 ? 'x' : ' ';
    writeFileBytes(dir.file("f"), bytes);
    InStream s;
    s.openReadOnly(fileNameOf(dir.file("f").c_str()), InputRole);
    std::size_t found = 0;
    // The byte in cur is counted apart because the buffered range starts after it. Passing the
    // whole range then brings the first byte of the next block into cur, so leaving out either
    // count would lose letters.
    while (!s.atEnd()) {
        found += s.cur == 'x';
        std::size_t count = static_cast<std::size_t>(s.bufferedEnd() - s.buffered());
        for (std::size_t i = 0; i < count; ++i) found += s.buffered()[i] == 'x';
        s.passBuffered(count);
    }
    // The letters stand at 0, 7, 14 and so on, so their number is the size divided by 7, rounded
    // up: 8 bytes would hold two, and (8 + 6) / 7 is 2.
    EXPECT_EQ(found, (3 * InStream::BufferSize + 6) / 7);
    s.close();
}

TEST(OpenReadOnly, ReadsAFileThatMayNotBeWritten) {
    TempDir dir;
    const std::string path = dir.file("read-only");
    writeFileBytes(path, "12 \x1a" "34");
    chmod(path.c_str(), 0444);
    // The child may run as nobody, who must be able to pass through the directory to reach the
    // file.
    chmod(dir.path().c_str(), 0755);
    // A static is reached by the child's lambda without a capture.
    static std::string shared;
    shared = path;
    ChildResult r = runInChild({"checker"}, [] {
        // Root may write anything, so the child drops to nobody.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) return;
        answerStream.openReadOnly(fileNameOf(shared.c_str()), AnswerRole);
        std::int64_t n = answerStream.readInteger();
        // The byte 26 ends the stream here, so this is true although "34" follows it in the file.
        bool atEnd = answerStream.atEndAfterBlanks();
        finishCheck(WrongAnswer, commentOf(n, " ", answerStream.size, " ", atEnd ? "end" : "more"));
    });
    EXPECT_EQ(r.console, "WA Неверный ответ 12 6 end \r\n");  // the size counts every byte

    // A missing output file is a presentation error, as with open.
    ChildResult missing = runInChild({"checker"}, [] { outputStream.openReadOnly(fileNameOf("/no/such"), OutputRole); });
    EXPECT_EQ(missing.console, "PE Неверный формат вывода Отсутствует файл /no/such \r\n");
    EXPECT_EQ(missing.exitCode, 2);
}

TEST(OpenStandardInput, AFileOrAPipe) {
    TempDir dir;
    static std::string path;
    path = dir.file("in");
    writeFileBytes(path, " 42\n");
    for (bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a file");
        ChildResult r = runInChild({"checker"}, [pipe] {
            int in = -1;
            if (pipe) {
                int ends[2];
                // Four bytes fit in an empty pipe, so the write finishes before anything reads.
                if (::pipe(ends) != 0 || write(ends[1], " 42\n", 4) != 4) return;
                // While a write end stays open, a reader of the pipe waits for more bytes and
                // never meets the end.
                close(ends[1]);
                in = ends[0];
            } else {
                in = open(path.c_str(), O_RDONLY);
            }
            dup2(in, 0);
            outputStream.openStandardInput(fileNameOf("stdin"), OutputRole);
            std::int64_t n = outputStream.readInteger();
            // The size is known for a file, 4 bytes here, and is -1 for a pipe, whose length can't
            // be told in advance.
            finishCheck(WrongAnswer, commentOf(n, " ", outputStream.size));
        });
        EXPECT_EQ(r.console, pipe ? "WA Неверный ответ 42 -1 \r\n" : "WA Неверный ответ 42 4 \r\n");
    }
    // Its errors name the name given.
    ChildResult r = runInChild({"checker"}, [] {
        // Reading /dev/null gives the end at once, so the integer is missing and the error has to
        // show the name passed to openStandardInput.
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        answerStream.openStandardInput(fileNameOf("stdin"), AnswerRole);
        answerStream.readInteger();
    });
    EXPECT_EQ(r.console, "ОШИБКА Неожиданный конец файла, ожидалось целое число (stdin) \r\n");
}

}  // namespace
