// readLongToken and readLongLine: what they return and where they leave cur,
// on streams in memory; across the read buffer's edge and far past its size
// on files and, with the short reads a pipe gives, on standard input; their
// failures by role in a child process; and equalIgnoringCase.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

#include "checklib/checklib.h"
#include "support/child.h"
#if !defined(_WIN32)
#include "support/pipe_feeder.h"
#endif

namespace {

// The file cases are built from this size, so their tokens and lines keep meeting the block's edge
// if the buffer's size changes.
constexpr std::size_t B = InStream::BufferSize;

// Turns a view into a string of its own, for comparisons whose failure prints both texts.
std::string str(std::string_view text) { return std::string(text); }
// The parentheses matter: with braces the two arguments would be taken as a list of characters.
std::string run(std::size_t n, char c) { return std::string(n, c); }

// A stream over bytes that stay alive with it; closed at the end, which
// frees a buffer the stream may have grown.
struct MemoryStream {
    // The stream is opened over these very bytes, so they must not change or move while it is
    // open. The declared destructor and the unique_ptr leave the struct neither copyable nor
    // movable, which keeps the address fixed.
    std::string bytes;
    std::unique_ptr<InStream> stream = std::make_unique<InStream>();
    explicit MemoryStream(std::string content) : bytes(std::move(content)) {
        // The size is passed along, so a NUL in the content is an ordinary byte and does not end
        // the stream.
        stream->openMemory(fileNameOf("mem.txt"), OutputRole, reinterpret_cast<const unsigned char*>(bytes.data()),
                           bytes.size());
    }
    // A destructor's body runs before the members are destroyed, so the stream is closed while its
    // bytes still exist.
    ~MemoryStream() { stream->close(); }
    // Whether the view lies in the bytes themselves (no copy was made).
    bool inBytes(std::string_view view) const {
        // Both ends are checked, so a view that starts inside and runs past the content does not
        // count. The callers leave out empty views, whose address says nothing.
        return view.data() >= bytes.data() && view.data() + view.size() <= bytes.data() + bytes.size();
    }
};

// A stream over a file of the content, read with read access only.
struct FileStream {
    // Declared first because the initialiser of name asks it for a path. It is also destroyed
    // last, after the stream has been closed.
    TempDir dir;
    std::unique_ptr<InStream> stream = std::make_unique<InStream>();
    std::string name = dir.file("f.txt");
    explicit FileStream(const std::string& content) {
        writeFileBytes(name, content);
        // The name is a member and not a temporary, so the characters behind the pointer stay
        // valid until after close().
        stream->openReadOnly(fileNameOf(name.c_str()), OutputRole);
    }
    ~FileStream() { stream->close(); }
    // Whether the view lies in the stream's own read buffer, which is part
    // of the stream: then no allocation was made for it.
    bool inReadBuffer(std::string_view view) const {
        // The range is the whole InStream object, which is enough to tell its built-in buffer from
        // memory allocated elsewhere.
        const char* object = reinterpret_cast<const char*>(stream.get());
        return view.data() >= object && view.data() + view.size() <= object + sizeof(InStream);
    }
};

// The words of the text between blanks, up to its first byte 26.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == '\x1a') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Only a word that has begun is kept, so leading blanks and runs of blanks yield no
            // empty words.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The text may end, or meet byte 26, without a blank after its last word.
    if (!word.empty()) words.push_back(word);
    return words;
}

TEST(ReadLongToken, CollectsUpToStopSetOrEndFromMemory) {
    // As a skip set it skips nothing; as a stop set it lets the token run to the end of the
    // stream.
    const CharSet none{};
    const CharSet space{' '};
    const CharSet comma{','};
    const CharSet digits{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The sets are held by reference, so they are named objects that outlive the table.
    struct Case {
        std::string input;
        const CharSet& skip;
        const CharSet& stop;
        std::string token;
        int cur;  // left current afterwards; EndMarker at the end
        const char* edge;
    };
    // Byte 26 is written as a literal of its own where a hex digit follows: "\x1ab" would be read
    // as one long escape. Traced once: "  ab,cd" with space skipped and comma as the stop gives
    // "ab" and leaves the comma current, not consumed.
    const Case cases[] = {
        {run(100, 'a') + ", b", none, none, run(100, 'a') + ", b", EndMarker, "a long one, no stop set: to the end"},
        {run(100, 'a') + "\x1a" "b", none, none, run(100, 'a'), EndMarker, "a long one, no stop set: to a 26"},
        {run(100, 'a') + " 7", none, digits, run(100, 'a') + " ", '7', "a long one, a stop set of ten"},
        {run(100, 'a') + "\t", none, Blanks, run(100, 'a'), '\t', "a long one, stopped by the last blank"},
        {"  ab,cd", space, comma, "ab", ',', "skip, then stop before the comma"},
        {",x", none, comma, "", ',', "stop character first: empty token"},
        {"", none, Blanks, "", EndMarker, "empty stream: empty token"},
        {"   ", space, Blanks, "", EndMarker, "only skipped characters: empty at the end"},
        {"abc", Blanks, Blanks, "abc", EndMarker, "a token at the very end, no line end"},
        {"\r\nword\r\n", Blanks, Blanks, "word", '\r', "CR LF before and after"},
        {std::string("a\0\f\vb c", 7), none, Blanks, std::string("a\0\f\vb", 5), ' ',
         "NUL, form feed and vertical tab belong to the token"},
        {"ab\x1a" "cd", none, Blanks, "ab", EndMarker, "a byte 26 ends the token and the stream"},
        {run(256, 'a') + " b", none, Blanks, run(256, 'a'), ' ', "past the 255 bytes of readToken"},
        {run(10000000, 'q') + "\n", Blanks, Blanks, run(10000000, 'q'), '\n', "10^7 bytes"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        std::string_view token = in.stream->readLongToken(c.skip, c.stop);
        EXPECT_EQ(str(token), c.token) << c.edge;
        // The stop character has to stay current, since the caller may want to read it and the
        // next call starts from it.
        EXPECT_EQ(in.stream->cur, c.cur) << c.edge;
        // From memory a token of whatever length must be a view into the input; even the one of
        // 10^7 bytes may not be copied. An empty token has no bytes to locate.
        if (!token.empty()) {
            EXPECT_TRUE(in.inBytes(token)) << c.edge << ": copied";
        }
    }

    MemoryStream three(" one\ttwo\r\nthree");
    // Each call leaves the blank after its word current and the next call skips it; without the
    // skip set the second call would stop at the tab with an empty token. The fourth call shows
    // that the end gives an empty token and no failure.
    for (const char* word : {"one", "two", "three", ""}) EXPECT_EQ(str(three.stream->readLongToken(Blanks, Blanks)), word);
    EXPECT_TRUE(three.stream->atEnd());
}

// Unlike a token, a line takes its end with it: the line feed and one carriage return before it
// are consumed but not returned.
TEST(ReadLongLine, LinesAndTheirEndsFromMemory) {
    const std::string a256 = run(256, 'a');
    const std::string a7 = run(10000000, 'a');
    struct Case {
        std::string input;
        std::vector<std::string> lines;  // read one after another, then the stream is at its end
        const char* edge;
    } cases[] = {
        {"abc\ndef\n", {"abc", "def"}, "two lines ended by line feeds"},
        {"abc\r\ndef\r\n", {"abc", "def"}, "CR LF"},
        {"abc\ndef", {"abc", "def"}, "the last line without a line end"},
        {"abc\r", {"abc"}, "a carriage return before the end"},
        {"\n\r\nx", {"", "", "x"}, "empty lines"},
        {"a\rb\r\r\n", {"a\rb\r"}, "carriage returns inside the line stay; only the last goes"},
        {"  two  blanks \t\n", {"  two  blanks \t"}, "blanks are the line's own"},
        {"ab\r\x1a" "cd\n", {"ab"}, "a byte 26 ends the line and the stream; the CR before it goes"},
        {a256 + "\r\n" + a256, {a256, a256}, "past the 255 bytes of readLine"},
        {a7 + "\r\n\r\nend", {a7, "", "end"}, "10^7 bytes, CR LF, an empty line, a last line"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.input);
        // The lines must use up the input exactly. A line feed at the very end closes the last
        // line and opens no further one, so "abc\ndef\n" holds two lines, not three.
        for (const std::string& line : c.lines) {
            std::string_view got = in.stream->readLongLine();
            EXPECT_EQ(str(got), line) << c.edge;
            if (!got.empty()) {
                EXPECT_TRUE(in.inBytes(got)) << c.edge << ": copied";
            }
        }
        EXPECT_TRUE(in.stream->atEnd()) << c.edge;
    }
    // A line's end leaves the next line's first character current.
    MemoryStream mixed("3\n 1 2 3\nlast");
    // The number stops at its line feed, so one readLongLine has to finish that line before the
    // next can be read whole.
    EXPECT_EQ(mixed.stream->readInteger(), 3);
    EXPECT_EQ(str(mixed.stream->readLongLine()), "");  // the rest of the number's line
    EXPECT_EQ(str(mixed.stream->readLongLine()), " 1 2 3");
    EXPECT_EQ(mixed.stream->cur, 'l');
}

// Tokens of lengths around the buffer's size and far past it, parted by
// runs of blanks, for the reader to take back one by one.
std::string manyTokens() {
    const std::size_t lengths[] = {1, 7, 255, 256, 1000, 65536, B - 1, B, B + 1, 2, 3 * B + 17, 5, B / 2, B / 2 + 3};
    const char* separators[] = {" ", "\n", "\r\n", " \t ", "\n\n\n"};
    std::string text;
    // The fixed start makes each call return the same text. The pipe test relies on this: it
    // writes one result and splits another.
    std::uint32_t state = 12345;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t length : lengths) {
            // The unsigned arithmetic wraps around, which is well defined. The first step gives
            // 3554416254, from which follow the letter 'a' and the separator with index 3. Varied
            // letters let bytes left over from another token show up as a mismatch.
            state = state * 1103515245 + 12345;
            text += std::string(length, static_cast<char>('a' + (state >> 16) % 26));
            text += separators[(state >> 8) % 5];
        }
    }
    return text;
}

// Each file is read token by token and compared with wordsOf, while the place of each view tells
// whether the reader had to allocate.
TEST(ReadLongToken, AcrossTheReadBuffersEdgeOnFiles) {
    const std::string blanks = " ";
    struct Case {
        std::string content;
        const char* edge;
    } cases[] = {
        {run(B - 5, ' ') + run(10, 'y') + " z\n", "a token straddling the edge"},
        {run(B - 3, ' ') + "abc next", "a token ending at the edge, its blank the next block's first byte"},
        {run(B - 3, ' ') + "abc", "a token ending at the edge and the file"},
        {run(B - 1, ' ') + "q\n", "one byte, the block's last"},
        {run(B, ' ') + "w", "a token starting the second block"},
        {run(B, 'y') + " after", "a token as long as the buffer"},
        {run(B + 1, 'y') + " a b", "one byte longer than the buffer, then short tokens"},
        {"x " + run(10000000, 'y') + "\ntail", "10^7 bytes"},
        {run(10000000, 'y'), "10^7 bytes at the end, no line end"},
        {run(B + 100, 'y') + "\x1a" "junk", "a byte 26 after a long token ends the stream"},
        {manyTokens(), "tokens of many lengths across many edges"},
    };
    // For the first row, B - 5 blanks and ten letters put five letters in the first block and five
    // in the next, so the reader must keep the first half while it loads the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        FileStream in(c.content);
        bool grown = false;
        for (const std::string& word : wordsOf(c.content)) {
            std::string_view token = in.stream->readLongToken(Blanks, Blanks);
            // The size is compared first and the bytes as a plain truth value, so a failure does
            // not print megabytes. The ASSERT forms end the test, since after one wrong token the
            // rest would be out of step.
            ASSERT_EQ(token.size(), word.size());
            ASSERT_TRUE(token == word);
            // Until a token longer than the buffer, none needs a byte of heap.
            if (!grown && token.size() < B) {
                EXPECT_TRUE(in.inReadBuffer(token)) << token.size();
            }
            // More than B bytes cannot fit into the built-in buffer. A token of exactly B bytes is
            // held to neither place.
            if (token.size() > B) {
                EXPECT_FALSE(in.inReadBuffer(token)) << token.size();
            }
            // Set after the checks, so that it affects later tokens only: once the buffer may have
            // grown, a short token may lie in either place.
            if (token.size() >= B) grown = true;
        }
        // Blanks after the last word are skipped and the end yields an empty token. After a byte
        // 26 this also shows that the "junk" behind it is never returned.
        EXPECT_EQ(str(in.stream->readLongToken(Blanks, Blanks)), "");
        EXPECT_TRUE(in.stream->atEnd());
    }
}

// The hard case is a carriage return as the block's last byte: whether it belongs to the line is
// known only after the next block is loaded. With B - 1 letters it sits at offset B - 1 and its
// line feed at offset B.
TEST(ReadLongLine, AcrossTheReadBuffersEdgeOnFiles) {
    const std::string a7 = run(10000000, 'a');
    struct Case {
        std::string content;
        std::vector<std::string> lines;
        const char* edge;
    } cases[] = {
        {"head\n" + run(B, 'a') + "\r\nlast\n", {"head", run(B, 'a'), "last"}, "a line straddling the edge, CR LF"},
        {run(B - 1, 'a') + "\r\nnext", {run(B - 1, 'a'), "next"}, "CR the block's last byte, LF the next's first"},
        {run(B - 1, 'a') + "\nnext\n", {run(B - 1, 'a'), "next"}, "the line feed the block's last byte"},
        {"x\n" + run(B - 3, 'a') + "\nnext", {"x", run(B - 3, 'a'), "next"}, "a shifted line, its line feed last"},
        {run(B + 2, '\n'), std::vector<std::string>(B + 2, ""), "empty lines across the edge"},
        {a7 + "\r\n\r\nend", {a7, "", "end"}, "10^7 bytes, CR LF, an empty line, a last line without a line end"},
        {a7, {a7}, "10^7 bytes and the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        FileStream in(c.content);
        for (const std::string& line : c.lines) {
            std::string_view got = in.stream->readLongLine();
            // As with the tokens, size before content, so that a failure on a line of 10^7 bytes
            // stays readable.
            ASSERT_EQ(got.size(), line.size());
            ASSERT_TRUE(got == line);
        }
        EXPECT_TRUE(in.stream->atEnd());
    }
}

TEST(ReadLongToken, AfterSetAtEndFalseTheSpaceIsTheTokensFirstByte) {
    // setAtEnd(false) makes cur a space in place of the byte it held, which
    // lies nowhere in the stream's bytes; a token that does not stop at a
    // space begins with it, as readToken's does.
    const CharSet comma{','};
    // Two streams over the same text let the long reader be held against readToken from the same
    // state.
    MemoryStream memory("ab,cd"), twin("ab,cd");
    memory.stream->setAtEnd(false);
    twin.stream->setAtEnd(false);
    // The space replaces the 'a' that was current, so 'a' is lost and the token is the space and
    // 'b', up to the comma.
    EXPECT_EQ(str(memory.stream->readLongToken(CharSet{}, comma)), " b");
    EXPECT_EQ(str(twin.stream->readToken(CharSet{}, comma).view()), " b");
    EXPECT_EQ(memory.stream->cur, ',');

    FileStream file("xyz");
    // Reading the only token brings the file to its end, so the next line tests the flag being
    // cleared where no bytes are left. The token is then the space alone, and the stream is at its
    // end again.
    file.stream->readLongToken(Blanks, Blanks);  // the whole file: now at its end
    file.stream->setAtEnd(false);
    EXPECT_EQ(str(file.stream->readLongToken(CharSet{}, comma)), " ");
    EXPECT_TRUE(file.stream->atEnd());
}

TEST(ReadLongToken, AClosedStreamGivesEmptyViews) {
    MemoryStream memory("abc\n");
    // The destructor of MemoryStream closes the stream a second time, so close() must accept a
    // stream that is closed already.
    memory.stream->close();
    EXPECT_EQ(str(memory.stream->readLongToken(Blanks, Blanks)), "");
    // On a closed stream a line is empty too, whereas an open stream at its end makes readLongLine
    // fail.
    EXPECT_EQ(str(memory.stream->readLongLine()), "");
    // Opening made 'a' current; neither closing nor the two reads may change that.
    EXPECT_EQ(memory.stream->cur, 'a');
}

// At the end readLongToken returns an empty view, but readLongLine ends the program, so each case
// runs in a child. The role decides the result: exit code 2 for the output, 5 and the file's name
// for the answer.
TEST(ReadLongLine, AtTheEndFailsByRole) {
    struct Case {
        StreamRole role;
        std::string input;
        int exitCode;
        std::string console;
        const char* edge;
    } cases[] = {
        {OutputRole, "", 2, "PE Неверный формат вывода Неожиданный конец файла, ожидалась строка \r\n", "no line"},
        {OutputRole, "only\n", 2, "PE Неверный формат вывода Неожиданный конец файла, ожидалась строка \r\n",
         "no line after the last line feed"},
        {AnswerRole, "", 5, "ОШИБКА Неожиданный конец файла, ожидалась строка (f.txt) \r\n",
         "the answer: Fail with the name"},
    };
    for (const Case& c : cases) {
        ChildResult result = runInChild({"checker"}, [&] {
            InStream& stream = c.role == OutputRole ? outputStream : answerStream;
            stream.openMemory(fileNameOf("f.txt"), c.role, reinterpret_cast<const unsigned char*>(c.input.data()),
                              c.input.size());
            // With content, this first read must succeed and use up "only\n"; the read after it is
            // the one that fails. With empty input the read below is the first.
            if (!c.input.empty()) stream.readLongLine();
            stream.readLongLine();
        });
        EXPECT_EQ(result.exitCode, c.exitCode) << c.edge;
        EXPECT_EQ(result.console, c.console) << c.edge;
    }
}

#if !defined(_WIN32)

// Standard input from a pipe fed in random pieces with pauses, so that
// reads come back short and tokens cross the ends of partly filled blocks.
TEST(ReadLongToken, FromAPipeInShortReads) {
    PipeFeeder feeder(manyTokens() + "\nlast line\n");
    ChildResult result = runInChild({"checker"}, [&] {
        dup2(feeder.readEnd(), 0);
        outputStream.openStandardInput(fileNameOf("standard input"), OutputRole);
        std::vector<std::string> words = wordsOf(manyTokens());
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (outputStream.readLongToken(Blanks, Blanks) != words[i]) finishCheck(WrongAnswer, commentOf("token ", i));
        }
        outputStream.skipChars(Blanks);
        std::string_view line = outputStream.readLongLine();
        finishCheck(WrongAnswer, commentOf(words.size(), " tokens, then \"", line, "\""));
    });
    EXPECT_EQ(result.console, "WA Неверный ответ 42 tokens, then \"last line\" \r\n");
}

// Tokens of megabytes from a pipe, which no file maps: the stream's own
// buffer grows past the size of a large page, moving its pages, and each
// token's bytes, different on every page, come back whole.
TEST(ReadLongToken, TokensOfMegabytesFromAPipe) {
    auto token = [](std::size_t length, unsigned salt) {
        std::string bytes(length, 'a');
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>('a' + (i / 4096 * 7 + i + salt) % 26);
        return bytes;
    };
    const std::string first = token((std::size_t{5} << 20) + 123, 1), second = token(std::size_t{9} << 20, 2);
    PipeFeeder feeder(first + " " + second + "\nend\n", PipeFeeder::Whole{});
    ChildResult result = runInChild({"checker"}, [&] {
        dup2(feeder.readEnd(), 0);
        outputStream.openStandardInput(fileNameOf("standard input"), OutputRole);
        if (outputStream.readLongToken(Blanks, Blanks) != first) finishCheck(WrongAnswer, "first");
        if (outputStream.readLongToken(Blanks, Blanks) != second) finishCheck(WrongAnswer, "second");
        finishCheck(WrongAnswer, commentOf("then ", outputStream.readLongToken(Blanks, Blanks)));
    });
    EXPECT_EQ(result.console, "WA Неверный ответ then end \r\n");
}

// Standard input on a file that a program before this one has read from (a
// wrapper that took a header): a run longer than the buffer is read on where
// the file is mapped, from the file's own position, not from its start.
TEST(ReadLongToken, FromAStandardInputThatDidNotStartAtTheFilesStart) {
    struct Case {
        std::string content;
        std::size_t taken;  // bytes read before the stream takes the file
        bool line;          // readLongLine, else readLongToken
        std::string want;
        const char* edge;
    } cases[] = {
        {run(3 * B, 'a'), 5, false, run(3 * B - 5, 'a'), "one letter throughout: the bytes before look the same"},
        {run(B + 1, 'a') + " tail", 1, false, run(B, 'a'), "one byte taken, a token one buffer long"},
        {run(2 * B + 9, 'c') + "\n", 9, true, run(2 * B, 'c'), "a line"},
        {"3\n" + run(3 * B, 'q') + " b", 2, false, run(3 * B, 'q'), "a header line taken"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::string name = dir.file("f.txt");
        writeFileBytes(name, c.content);
        ChildResult result = runInChild({"checker"}, [&] {
            int file = open(name.c_str(), O_RDONLY);
            std::string header(c.taken, '\0');
            if (file < 0 || read(file, header.data(), c.taken) != static_cast<ssize_t>(c.taken)) {
                finishCheck(Fail, "no file");
            }
            dup2(file, 0);
            inputStream.openStandardInput(fileNameOf("standard input"), InputRole);
            std::string_view got = c.line ? inputStream.readLongLine() : inputStream.readLongToken(Blanks, Blanks);
            // The verdict only carries what was read.
            if (got != c.want) finishCheck(WrongAnswer, commentOf(got.size(), " bytes, not those of the file"));
            finishCheck(WrongAnswer, "the file's bytes");
        });
        EXPECT_EQ(result.console, "WA Неверный ответ the file's bytes \r\n") << c.edge;
    }
}

// A token that memory cannot hold, under a limit of the address space: the
// text names the stream's file.
TEST(ReadLongToken, BeyondMemoryNamesTheFileByRole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator ends the process itself when memory runs out";
#elif defined(CHECKER_EMULATED)
    GTEST_SKIP() << "under an emulator the limit does not reach the program's allocations";
#else
    TempDir dir;
    // 64 MiB without a single blank are one token, four times what the limit below leaves to grow.
    writeFileBytes(dir.file("f.txt"), run(64 << 20, 'z'));
    struct Case {
        StreamRole role;
        int exitCode;
        std::string console;
    } cases[] = {
        {OutputRole, 2, "PE Неверный формат вывода Слишком длинная строка в выходном файле \r\n"},
        {InputRole, 5, "ОШИБКА Слишком длинная строка во входном файле (" + dir.file("f.txt") + ") \r\n"},
        {AnswerRole, 5, "ОШИБКА Слишком длинная строка в файле ответа (" + dir.file("f.txt") + ") \r\n"},
    };
    for (const Case& c : cases) {
        // Each role gets its own child: a lowered hard limit cannot in general be raised again,
        // and the failing read ends the process.
        ChildResult result = runInChild({"checker"}, [&] {
            // The address space now, from /proc, and 16 MiB more.
            std::ifstream statm("/proc/self/statm");
            unsigned long pages = 0;
            // The first field of statm is the size of the whole address space, counted in pages.
            statm >> pages;
            // The limit is relative to what the child uses already, so loading the program does
            // not exhaust it. For 5000 pages of 4096 bytes it would be 20480000 + 16777216 =
            // 37257216 bytes.
            rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (16 << 20);
            rlimit rl{limit, limit};
            if (setrlimit(RLIMIT_AS, &rl) != 0) finishCheck(Fail, "no limit");
            std::string name = dir.file("f.txt");
            // The global stream has to match the role it is opened with, as it does in a real
            // check.
            InStream& stream = c.role == OutputRole ? outputStream : c.role == AnswerRole ? answerStream : inputStream;
            stream.openReadOnly(fileNameOf(name.c_str()), c.role);
            stream.readLongToken(Blanks, Blanks);
        });
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.console, c.console);
    }
#endif
}

#endif

TEST(EqualIgnoringCase, AsciiLettersOnly) {
    struct Case {
        // Views carry a length, so the row with a NUL compares all three bytes; built from the
        // bare literal, the view would end at the NUL.
        std::string_view a, b;
        bool equal;
        const char* edge;
    } cases[] = {
        {"", "", true, "both empty"},
        {"Yes", "yES", true, "letters in either case"},
        {"AZaz", "azAZ", true, "the ends of the alphabet"},
        {"abc", "abd", false, "a letter differs"},
        {"abc", "abcd", false, "one is longer"},
        {"@[`{", "`{@[", false, "the bytes beside the letters are no letters"},
        {"1-2_x", "1-2_X", true, "other bytes equal themselves"},
        {"\xC0", "\xE0", false, "bytes from 128 on have no case"},
        {std::string_view("a\0b", 3), std::string_view("A\0B", 3), true, "NUL inside"},
    };
    // The row "@[`{" guards against folding case by the bit 0x20 alone: '@' and '`', like '[' and
    // '{', differ in just that bit and must stay different. The bytes C0 and E0 differ in the same
    // way.
    for (const Case& c : cases) {
        EXPECT_EQ(equalIgnoringCase(c.a, c.b), c.equal) << c.edge;
        // The swapped call catches a comparison that folds only one side or trusts the length of
        // its first argument.
        EXPECT_EQ(equalIgnoringCase(c.b, c.a), c.equal) << c.edge << ", swapped";
    }
    // This holds the function to being usable in constant expressions: if it stops being so, the
    // build fails and not just a test.
    static_assert(equalIgnoringCase("Case", "cASE"));
}

}  // namespace
