// compare on real files through the native way out: verdicts, the feedback
// texts, the whitespace rules, the options and tokens too long for any
// buffer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "compare/compare_outputs.h"
#include "compare/options.h"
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
    // Floats under a tolerance; without one they are text.
    {"equal text needs no tolerance", "1.50", "1.50", None, Accepted, ""},
    {"the same value is other text", "1.5", "1.50", None, Wrong, nullptr},
    {"within the tolerance", "1.0000005 2", "1 2.0000001", Tolerance, Accepted, ""},
    {"exactly the tolerance away", "1.000001", "1", {"float_absolute_tolerance", "1e-6"}, Accepted, ""},
    {"just past it", "1.0000010000001", "1", {"float_absolute_tolerance", "1e-6"}, Wrong, nullptr},
    {"a word where a float is due", "one", "1", Tolerance, Format, "line 1 (answer line 1): expected a float, got \"one\""},
    {"a hex float is no float", "8", "0x1p3", Tolerance, Wrong, nullptr},
    {"an answer that is no float is text", "abc", "ABC", Tolerance, Accepted, ""},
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

TEST(Compare, ManyBlankLinesAfterTheLastToken) {
    std::string blanks = "7" + std::string(3 << 20, '\n') + "8";
    Outcome r = compare(blanks, "7\n9");
    EXPECT_EQ(r.exitCode, Wrong);
    EXPECT_EQ(r.console, consoleLine(Wrong, "line 3145729 (answer line 2): expected \"9\", got \"8\""));
}

}  // namespace
