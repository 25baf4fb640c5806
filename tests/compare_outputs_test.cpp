// compare on real files through the native way out: verdicts, the feedback
// texts, the whitespace rules, the options and tokens too long for any
// buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "compare/compare_outputs.h"
#include "compare/options.h"
#include "compare/whitespace.h"
#include "support/child.h"

namespace {

struct Outcome {
    int exitCode;
    std::string console;
};

// Runs compare in a child on the two texts written to files, with the
// options as a command line would give them.
Outcome compare(const std::string& team, const std::string& answer, const std::vector<std::string>& options = {}) {
    TempDir dir;
    static std::string teamFile, answerFile;
    teamFile = dir.file("out.txt");
    answerFile = dir.file("ans.txt");
    writeFileBytes(teamFile, team);
    writeFileBytes(answerFile, answer);
    ChildResult r = runInChild({"compare"}, [&] {
        std::vector<std::string_view> words(options.begin(), options.end());
        for (std::size_t first = 0; first < words.size();) {
            std::size_t taken = readCompareOption(words.size() - first, words.data() + first);
            if (taken == 0) finishCheck(Fail, "not an option");
            first += taken;
        }
        outputStream.open(fileNameOf(teamFile.c_str()), OutputRole);
        answerStream.open(fileNameOf(answerFile.c_str()), AnswerRole);
        compareOutputs();
    });
    return {r.exitCode, r.console};
}

constexpr int Accepted = 0, Wrong = 1, Format = 2, Failed = 5;

struct Case {
    const char* edge;
    std::string team;
    std::string answer;
    std::vector<std::string> options;
    int exitCode;
    const char* comment;  // the console's comment line, or null to look at the exit code only
};

const std::vector<std::string> None;
const std::vector<std::string> Tolerance{"float_tolerance", "1e-6"};

const Case Cases[] = {
    // Whitespace: any run equals any other, at the ends too.
    {"the same tokens", "a b c\n", "a b c\n", None, Accepted, ""},
    {"other runs of whitespace", "\r\n a\t\tb\v\fc", "a b c\n\n", None, Accepted, ""},
    {"no tokens at all", " \n", "", None, Accepted, ""},
    {"a token split in two", "ab", "a b", None, Wrong, "line 1 (answer line 1): expected \"a\", got \"ab\""},
    {"fewer team tokens", "a\nb\n", "a\nb\nc\n", None, Format,
     "output ends after 2 tokens at line 3; answer line 3 goes on with \"c\""},
    {"more team tokens", "a b c d", "a b c", None, Format, "trailing output at line 1 after 3 tokens: \"d\""},
    {"an empty output", "", "42\n", None, Format, "output ends after 0 tokens at line 1; answer line 1 goes on with \"42\""},
    // Case.
    {"case is ignored", "Yes NO", "yes no", None, Accepted, ""},
    {"case_sensitive", "Yes", "yes", {"case_sensitive"}, Wrong, "line 1 (answer line 1): expected \"yes\", got \"Yes\""},
    {"only ASCII letters fold", "\xC3\xA9", "\xC3\x89", None, Wrong,
     "line 1 (answer line 1): expected \"\\xC3\\x89\", got \"\\xC3\\xA9\""},
    // space_change_sensitive: the same bytes between tokens, at the ends too.
    {"the same whitespace", "a  b\n", "a  b\n", {"space_change_sensitive"}, Accepted, ""},
    {"one blank for two", "a b\n", "a  b\n", {"space_change_sensitive"}, Wrong,
     "line 1 (answer line 1): whitespace differs: expected \" \", got \"b\""},
    {"a missing last line end", "a", "a\n", {"space_change_sensitive"}, Wrong,
     "line 1 (answer line 1): whitespace differs: expected \"\\n\", got \"\""},
    {"a tab for a blank", "a\tb", "a b", {"space_change_sensitive"}, Wrong,
     "line 1 (answer line 1): whitespace differs: expected \" \", got \"\\t\""},
    // Bytes in tokens, shown escaped; lines counted.
    {"NUL and 127 inside tokens", std::string("x\0y\x7f", 4), std::string("x\0z\x7f", 4), None, Wrong,
     "line 1 (answer line 1): expected \"x\\x00z\\x7F\", got \"x\\x00y\\x7F\""},
    {"the lines of each side", "a\n\nb\n", "a b\n", None, Accepted, ""},
    {"lines in the feedback", "a\n\n\nx\n", "a\ny\n", None, Wrong, "line 4 (answer line 2): expected \"y\", got \"x\""},
    {"quotes and backslashes", "\"\\", "\"/", None, Wrong, "line 1 (answer line 1): expected \"\\\"/\", got \"\\\"\\\\\""},
    {"a right-to-left override", "\xe2\x80\xae" "ab", "ab", None, Wrong,
     "line 1 (answer line 1): expected \"ab\", got \"\\xE2\\x80\\xAEab\""},
    // A byte 26 is a token byte like any other: no stream ends there.
    {"a 26 inside a token", "42\x1aGARBAGE", "42", None, Wrong,
     "line 1 (answer line 1): expected \"42\", got \"42\\x1AGARBAGE\""},
    {"a 26 alone is a token", "42 \x1a\n", "42\n", None, Format, "trailing output at line 1 after 1 tokens: \"\\x1A\""},
    {"a 26 in the answer", "42", "42\x1a" "43", None, Wrong, "line 1 (answer line 1): expected \"42\\x1A43\", got \"42\""},
    {"26s alike on both sides", "a\x1a b\x1a", "A\x1a B\x1a", None, Accepted, ""},
    // Floats under a tolerance; without one they are text.
    {"equal text needs no tolerance", "1.50", "1.50", None, Accepted, ""},
    {"the same value is other text", "1.5", "1.50", None, Wrong, nullptr},
    {"within the tolerance", "1.0000005 2", "1 2.0000001", Tolerance, Accepted, ""},
    {"exactly the tolerance away", "1.000001", "1", {"float_absolute_tolerance", "1e-6"}, Accepted, ""},
    {"just past it", "1.0000010000001", "1", {"float_absolute_tolerance", "1e-6"}, Wrong, nullptr},
    {"a word where a float is due", "one", "1", Tolerance, Format, "line 1 (answer line 1): expected a float, got \"one\""},
    {"a hex float is no float", "8", "0x1p3", Tolerance, Wrong, nullptr},
    {"an answer that is no float is text", "abc", "ABC", Tolerance, Accepted, ""},
    // Exponents past 10^18: the value's exponent decides, whatever is written.
    {"a written exponent past 10^18, the value within", "0.1e1000000000000000001", "1e1000000000000000000",
     {"float_tolerance", "0"}, Accepted, ""},
    {"the same near zero", "100e-1000000000000000002", "1e-1000000000000000000", {"float_tolerance", "0"}, Accepted,
     ""},
    {"a team value beyond every exponent taken is decided", "1e3000000000000000000", "1", Tolerance, Wrong, nullptr},
    {"an answer beyond them is the jury's to mend", "1.0e3000000000000000000", "1e3000000000000000000", Tolerance,
     Failed,
     "line 1 (answer line 1): \"1.0e3000000000000000000\" cannot be decided against \"1e3000000000000000000\", whose "
     "float has too many digits or too large an exponent"},
    // Option errors.
    {"a tolerance given twice", "1", "1", {"float_absolute_tolerance", "1", "float_absolute_tolerance", "1"}, Failed,
     nullptr},
    {"float_tolerance with another", "1", "1", {"float_tolerance", "1", "float_relative_tolerance", "1"}, Failed,
     nullptr},
    {"a negative tolerance", "1", "1", {"float_tolerance", "-1"}, Failed, nullptr},
    {"a tolerance that is no float", "1", "1", {"float_tolerance", "0x1"}, Failed, nullptr},
    {"a tolerance without its value", "1", "1", {"float_relative_tolerance"}, Failed, nullptr},
};

// The console line for a verdict's exit code and a comment.
std::string consoleLine(int exitCode, const std::string& comment) {
    const char* verdict = exitCode == Accepted ? "ok"
                          : exitCode == Wrong  ? "WA Неверный ответ"
                          : exitCode == Format ? "PE Неверный формат вывода"
                                               : "ОШИБКА";
    return std::string(verdict) + " " + comment + " \r\n";
}

TEST(Compare, Cases) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.edge);
        Outcome r = compare(c.team, c.answer, c.options);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.console;
        if (c.comment != nullptr) {
            EXPECT_EQ(r.console, consoleLine(c.exitCode, c.comment));
        }
    }
}

TEST(Compare, TokensLongerThanAnyBuffer) {
    // A mebibyte token lies across many reads of both files, at other
    // offsets on the two sides.
    std::string big(1 << 20, 'q');
    EXPECT_EQ(compare(big + "\n", "  " + big).exitCode, Accepted);
    std::string last = big;
    last.back() = 'r';
    Outcome differs = compare(last, big);
    EXPECT_EQ(differs.exitCode, Wrong);
    EXPECT_EQ(differs.console,
              consoleLine(Wrong, "line 1 (answer line 1): expected \"qqqqqqqqqqqqqqqqqqqqqqqq\"..., got "
                                 "\"qqqqqqqqqqqqqqqqqqqqqqqq\"..."));
    std::string upper = big;
    upper[700000] = 'Q';
    EXPECT_EQ(compare(upper, big).exitCode, Accepted);
    EXPECT_EQ(compare(upper, big, {"case_sensitive"}).exitCode, Wrong);
    EXPECT_EQ(compare(big + "q", big).exitCode, Wrong);  // one byte longer
    EXPECT_EQ(compare(big, big + "q").exitCode, Wrong);
}

// Long outputs, whose token pairs compare takes in one loop while both lie
// well inside the read buffers: the verdicts and texts are those of the
// token-by-token comparison wherever the loop stops (a difference, a long
// token or float, a 26, the end of a side, a buffer boundary), and the
// lines and tokens are counted across it.
struct LongOutputs {
    std::string team, answer;
    std::uint64_t teamLine = 1, answerLine = 1, tokens = 0;

    // Lines of a word and a float that differs from the answer's as text
    // but not by more than 1e-6; the team has a blank line every 1000.
    void lines(int count) {
        for (int i = 0; i < count; ++i) {
            double x = (i % 7 - 3) * 1234.5678 / (i + 1);
            char t[64], a[64];
            std::snprintf(a, sizeof a, "%.17g", x);
            std::snprintf(t, sizeof t, "%.15g", x * (1 + 1e-10));
            team += "Word" + std::to_string(i % 10) + " " + t + "\n";
            answer += "word" + std::to_string(i % 10) + "\t" + a + "\n";
            ++teamLine;
            ++answerLine;
            tokens += 2;
            if (i % 1000 == 999) {
                team += "\n";
                ++teamLine;
            }
        }
    }
    void pair(const std::string& t, const std::string& a) {
        team += t + "\n";
        answer += a + "\n";
        ++teamLine;
        ++answerLine;
        ++tokens;
    }
    std::string where() const {
        return "line " + std::to_string(teamLine) + " (answer line " + std::to_string(answerLine) + "): ";
    }
};

TEST(Compare, LongOutputsPairByPair) {
    const std::string longWord = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";  // longer than the loop takes
    {
        SCOPED_TRACE("all within, with long tokens and long floats between");
        LongOutputs o;
        o.lines(20000);
        o.pair(longWord, longWord);
        o.pair("1.0000000000000000000000001", "1");  // more digits than a short float
        o.pair("1e0000000000000000000000000001", "10");
        o.lines(20000);
        EXPECT_EQ(compare(o.team, o.answer, Tolerance).exitCode, Accepted);
        EXPECT_EQ(compare(o.team, o.answer, Tolerance).console, consoleLine(Accepted, ""));
        EXPECT_EQ(compare(o.team, o.answer).exitCode, Wrong) << "floats are text without a tolerance";
        Outcome sensitive = compare(o.team, o.answer, {"case_sensitive", "float_tolerance", "1e-6"});
        EXPECT_EQ(sensitive.console, consoleLine(Wrong, "line 1 (answer line 1): expected \"word0\", got \"Word0\""));
    }
    {
        SCOPED_TRACE("a word that differs");
        LongOutputs o;
        o.lines(30000);
        std::string at = o.where();
        o.pair("x", "y");
        o.lines(10);
        EXPECT_EQ(compare(o.team, o.answer, Tolerance).console,
                  consoleLine(Wrong, at + "expected \"y\", got \"x\""));
    }
    {
        SCOPED_TRACE("a float outside the tolerance");
        LongOutputs o;
        o.lines(25000);
        std::string at = o.where();
        o.pair("1.5", "1.25");
        o.lines(10);
        Outcome r = compare(o.team, o.answer, Tolerance);
        EXPECT_EQ(r.exitCode, Wrong);
        EXPECT_EQ(r.console.find("WA Неверный ответ " + at + "expected \"1.25\", got \"1.5\""), 0u) << r.console;
    }
    {
        SCOPED_TRACE("a word where a float is due");
        LongOutputs o;
        o.lines(25000);
        std::string at = o.where();
        o.pair("1.5x", "1.5");
        EXPECT_EQ(compare(o.team, o.answer, Tolerance).console,
                  consoleLine(Format, at + "expected a float, got \"1.5x\""));
    }
    {
        SCOPED_TRACE("the team's output ends first, and goes on");
        LongOutputs o;
        o.lines(30000);
        std::string ends = "output ends after " + std::to_string(o.tokens) + " tokens at line " +
                           std::to_string(o.teamLine) + "; answer line " + std::to_string(o.answerLine) +
                           " goes on with \"more\"";
        std::string trails = "trailing output at line " + std::to_string(o.teamLine) + " after " +
                             std::to_string(o.tokens) + " tokens: \"more\"";
        EXPECT_EQ(compare(o.team, o.answer + "more\n", Tolerance).console, consoleLine(Format, ends));
        EXPECT_EQ(compare(o.team + "more\n", o.answer, Tolerance).console, consoleLine(Format, trails));
        // A 26 is a byte of the token it stands in, also where the loop
        // takes the pairs: the token differs there.
        LongOutputs half;
        half.lines(15000);
        std::string at26 = "line " + std::to_string(half.teamLine) + " (answer line " +
                           std::to_string(half.answerLine) + "): expected \"word0\", got \"\\x1AWord0\"";
        half.team += "\x1a";
        half.lines(15000);
        EXPECT_EQ(compare(half.team, half.answer, Tolerance).console, consoleLine(Wrong, at26));
    }
}

TEST(Compare, TokensShownAcrossTheBufferEdge) {
    // The token after the last one matched begins two bytes before the
    // first read's end: it is shown from both reads, with "..." when it has
    // more than 24 bytes.
    std::string before = "a" + std::string(InStream::BufferSize - 3, ' ');
    std::string longer = "xyz0123456789abcdefghijklmnop", exact = "xyz0123456789abcdefghijk";
    struct Edge {
        std::string team, answer, comment;
    } edges[] = {
        {before + longer + "\n", "a", "trailing output at line 1 after 1 tokens: \"xyz0123456789abcdefghijk\"..."},
        {before + exact, "a", "trailing output at line 1 after 1 tokens: \"xyz0123456789abcdefghijk\""},
        {"a", before + longer, "output ends after 1 tokens at line 1; answer line 1 goes on with "
                               "\"xyz0123456789abcdefghijk\"..."},
    };
    for (const Edge& e : edges) {
        Outcome r = compare(e.team, e.answer);
        EXPECT_EQ(r.console, consoleLine(Format, e.comment));
    }
}

TEST(Compare, MissingOrUnopenableAnswerFile) {
    // Read as an empty answer, it would accept an empty output.
    TempDir dir;
    std::string team = dir.file("out.txt"), folder = dir.file("folder");
    writeFileBytes(team, "");
    std::filesystem::create_directory(folder);
    std::string tooLong = dir.file(std::string(300, 'n'));
    for (const std::string& answer : {dir.file("missing.txt"), folder, tooLong}) {
        SCOPED_TRACE(answer);
        ChildResult r = runInChild({"compare"}, [&] {
            outputStream.open(fileNameOf(team.c_str()), OutputRole);
            answerStream.open(fileNameOf(answer.c_str()), AnswerRole);
            compareOutputs();
        });
        EXPECT_EQ(r.exitCode, Failed);
        // The name as far as the comment's 255 bytes reach.
        std::string shown = "ОШИБКА compare: cannot open the answer file " + answer.substr(0, 200);
        EXPECT_EQ(r.console.rfind(shown, 0), 0u) << r.console;
    }
}

TEST(Compare, FloatsPastTheDigitsHeld) {
    // a = 1.11...1 with 2^20 digits, held whole; s = a * (1 + 1e-6) exactly,
    // with 2^20 + 6 digits, of which the last 6 are not held: exactly at
    // the relative tolerance's bound, which the digits held cannot tell
    // from just past it. The contestant's doing, so a verdict on the output.
    const std::size_t n = std::size_t{1} << 20;
    std::string a = "1." + std::string(n - 1, '1');
    std::string s = "1." + std::string(5, '1') + std::string(n - 6, '2') + std::string(6, '1');
    Outcome boundary = compare(s, a, Tolerance);
    EXPECT_EQ(boundary.exitCode, Format);
    EXPECT_EQ(boundary.console,
              consoleLine(Format, "line 1 (answer line 1): a float of more than 1048576 significant digits, too many "
                                  "to decide: \"1.1111122222222222222222\"... against \"1.1111111111111111111111\"..."));
    // The digits held decide one that is plainly too far, or plainly within.
    std::string far = s;
    far[0] = '2';
    EXPECT_EQ(compare(far, a, Tolerance).exitCode, Wrong);
    EXPECT_EQ(compare(a + "000001", a, Tolerance).exitCode, Accepted);
    // Two answers' worth of digits on the jury's side: its answer is the one to mend.
    std::string other = s;
    other.back() = '2';
    EXPECT_EQ(compare(other, s, {"float_tolerance", "0"}).exitCode, Failed);
}

TEST(Compare, ManyBlankLinesAfterTheLastToken) {
    std::string blanks = "7" + std::string(3 << 20, '\n') + "8";
    Outcome r = compare(blanks, "7\n9");
    EXPECT_EQ(r.exitCode, Wrong);
    EXPECT_EQ(r.console, consoleLine(Wrong, "line 3145729 (answer line 2): expected \"9\", got \"8\""));
}

// A long run of whitespace is passed over in blocks, the first wherever it
// starts and the rest on whole lines of 64 bytes, counting line feeds: from
// every start within a line, with each sweep the processor offers, every
// byte that is no whitespace stops it where it lies (one with a whitespace's
// low four bits, one from 128 on, the vertical tab's neighbours), and the
// line feeds before it are counted, across the many blocks whose counts are
// summed now and then too.
TEST(Compare, WhitespaceRunsStopAndCountWhereverTheyStart) {
    // All six whitespace bytes; and line feeds only, which fill the counts'
    // lanes fastest.
    const std::string patterns[] = {" \t\n\v\f\r\n  \n", "\n"};
    const unsigned char stops[] = {'x', 0, 8, 14, 31, 33, 0x29, 0x2D, 0x80, 0x89, 0xA0};
    const std::size_t lengths[] = {0, 1, 16, 17, 100, 127, 128, 129, 200, 255, 256, 300, 64 * 128 + 5, 130 * 128 + 77};
    alignas(64) static unsigned char area[64 + 130 * 128 + 200];
    auto check = [&] {
        for (std::size_t start = 0; start < 64; ++start) {
            for (const std::string& pattern : patterns) {
                for (std::size_t length : lengths) {
                    std::string run;
                    while (run.size() < length) run += pattern;
                    run.resize(length);
                    std::uint64_t feeds = 0;
                    for (char c : run) feeds += c == '\n';
                    for (unsigned char stop : stops) {
                        std::memcpy(area + start, run.data(), length);
                        area[start + length] = stop;
                        area[start + length + 1] = ' ';
                        std::uint64_t counted = 5;
                        const unsigned char* end = whitespaceEnd(area + start, area + start + length + 2, counted);
                        ASSERT_EQ(end - area, static_cast<std::ptrdiff_t>(start + length))
                            << "start " << start << ", length " << length << ", stop " << int(stop);
                        ASSERT_EQ(counted, 5 + feeds) << "start " << start << ", length " << length;
                    }
                }
            }
        }
    };
    check();
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (checklib::internal::avx2Available()) {
        SCOPED_TRACE("without AVX2");
        checklib::internal::avx2Answer = 1;
        check();
        checklib::internal::avx2Answer = 2;
    }
#endif
}

}  // namespace
