// finishPartialCredit in the native protocol: the verdict code 6 + points on
// the console, in the result file and in the exit code; points or a total
// out of range are a Fail.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "checklib/checklib.h"
#include "checklib/cp866_text.h"
#include "support/child.h"

using checklib::internal::cp866;

namespace {

// Runs finishPartialCredit in a child whose output stream holds rest, with a
// result file when resultFile is not empty.
ChildResult award(int points, int outOf, const std::string& rest = "\n", const std::string& resultFile = "") {
    return runInChild({"checker"}, [&] {
        static std::string bytes;
        bytes = rest;
        outputStream.openMemory(fileNameOf("out.txt"), OutputRole, reinterpret_cast<const unsigned char*>(bytes.data()),
                                bytes.size());
        if (!resultFile.empty()) resultFileName = fileNameOf(resultFile.c_str());
        finishPartialCredit(points, outOf, "note");
    });
}

const std::string PcText(cp866(" Частично верный ответ"));

TEST(FinishPartialCredit, VerdictCodeIsSixPlusThePoints) {
    struct Case {
        int points, outOf;
        const char* rest;
        const char* console;
        int exitCode;  // without a result file
        const char* number;
        std::string description;
        const char* edge;
    } cases[] = {
        {0, 1, "\n", "PC Частично верный ответ note \r\n", 6, "6", "PC" + PcText, "no points: code 6, no number shown"},
        {1, 1, "\n", "PC1 Частично верный ответ note \r\n", 7, "7", "PC1" + PcText, "all points of one"},
        {3, 10, "\n", "PC3 Частично верный ответ note \r\n", 9, "9", "PC3" + PcText, "some points"},
        {121, 121, "\n", "PC121 Частично верный ответ note \r\n", 127, "127", "PC121" + PcText,
         "the largest total, all points"},
        {3, 10, "extra", "PC3 Частично верный ответ note \r\n", 9, "9", "PC3" + PcText,
         "what is left in the output is not looked at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        ChildResult console = award(c.points, c.outOf, c.rest);
        EXPECT_EQ(console.console, c.console);
        EXPECT_EQ(console.exitCode, c.exitCode);

        TempDir dir;
        ChildResult filed = award(c.points, c.outOf, c.rest, dir.file("r"));
        EXPECT_EQ(filed.console, "");
        EXPECT_EQ(filed.exitCode, 0);
        EXPECT_EQ(readFileBytes(dir.file("r")), ".Result Number = " + std::string(c.number) +
                                                    "\r\n.Result Description = " + c.description +
                                                    "\r\n.Check Comments = note\r\n");
    }
}

TEST(FinishPartialCredit, PointsOrTotalOutOfRangeAreAFail) {
    struct Case {
        int points, outOf;
        const char* numbers;  // as the comment names them
        const char* edge;
    } cases[] = {
        {-1, 10, "-1 / 10", "negative points"},
        {11, 10, "11 / 10", "more points than the total"},
        {0, 0, "0 / 0", "a total of zero"},
        {1, 122, "1 / 122", "a total beyond 121, whose code would pass 127"},
        {0, -5, "0 / -5", "a negative total"},
        {INT_MIN, INT_MAX, "-2147483648 / 2147483647", "the extremes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        writeFileBytes(dir.file("r"), "kept");
        for (bool withResultFile : {false, true}) {
            ChildResult r = award(c.points, c.outOf, "\n", withResultFile ? dir.file("r") : "");
            EXPECT_EQ(r.console, "ОШИБКА Неверное число баллов " + std::string(c.numbers) + " \r\n");
            EXPECT_EQ(r.exitCode, 5);
        }
        EXPECT_EQ(readFileBytes(dir.file("r")), "kept");  // a Fail writes no result file
    }
}

}  // namespace
