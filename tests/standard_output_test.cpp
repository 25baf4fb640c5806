// What a checker writes to standard output through the C or the C++ streams
// is all there when the run ends, whichever way it ends. The checker runs as
// a program of its own with standard output on a file, where the streams
// hold back everything until they are flushed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/child.h"
#include "support/program_run.h"

namespace {

TEST(StandardOutput, IsFlushedBeforeTheProcessEnds) {
    struct Case {
        const char* edge;
        const char* way;  // the answer file: how the program ends
        int exitCode;
        const char* output;
    } cases[] = {
        {"a verdict", "1", 1, "printf 1\ncout 2\nno line end"},
        {"a Fail, which leaves the streams open", "2", 5, "printf 1\ncout 2\nno line end"},
        {"partial credit", "3", 7, "printf 1\ncout 2\nno line end"},
        {"C++ streams with their own buffer", "4", 1, "cout on its own buffer\nno line end"},
    };
    const char* program = std::getenv("CHECKER_STANDARD_OUTPUT_PROGRAM");
    ASSERT_NE(program, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        writeFileBytes(dir.file("in.txt"), "");
        writeFileBytes(dir.file("out.txt"), "");
        writeFileBytes(dir.file("ans.txt"), c.way);
        ProgramRun run = runProgram(program, {"in.txt", "out.txt", "ans.txt"}, dir.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.output, c.output);
    }
}

}  // namespace
