// Named parameters: the forms takeParameters takes from a command line,
// the values parameter() gives for each type, and the failures of a
// malformed, repeated or unknown parameter, in a validator run natively.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checklib/checklib.h"
#include "support/child.h"

namespace {

// Runs a validator with the arguments on an empty input (standard input
// is the null device), its body asking for parameters and ending with the
// comment it returns.
ChildResult runValidator(const std::vector<std::string>& arguments, ShortString (*body)()) {
    TempDir dir;
    std::string input = dir.file("input");
    writeFileBytes(input, "");
    std::vector<std::string> argv = {"validator"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(input);
    return runInChild(argv, [&] {
        std::vector<char*> pointers;
        for (const std::string& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
        startValidating(static_cast<int>(pointers.size()), pointers.data(), takeParameters);
        finishCheck(Ok, body());
    });
}

ShortString limits() {
    auto maxN = parameter<std::int64_t>("max_n", 100);
    auto maxA = parameter<int>("max-a", 7);
    auto sorted = parameter("sorted", false);
    std::string_view group = parameter<std::string_view>("group", "all");
    Real epsilon = parameter("epsilon", 0.5_real);
    return commentOf(maxN, " ", maxA, " ", sorted ? "sorted" : "any", " ", group, " ", epsilon);
}

TEST(Parameters, EveryFormAndItsDefault) {
    struct Case {
        std::vector<std::string> arguments;
        std::string comment;
        const char* edge;
    } cases[] = {
        {{}, "100 7 any all 0.5", "every default"},
        {{"max_n=1000", "max_a=3"}, "1000 3 any all 0.5", "name=value"},
        {{"--max-n", "5", "--group", "sub1"}, "5 7 any sub1 0.5", "--name value, - for _"},
        {{"--max_n=-2", "--sorted", "epsilon=1e-3"}, "-2 7 sorted all 0.001", "--name=value and a flag alone"},
        {{"sorted=false", "max-a=-2147483648"}, "100 -2147483648 any all 0.5", "a flag's value; the type's least"},
    };
    for (const Case& c : cases) {
        ChildResult result = runValidator(c.arguments, limits);
        EXPECT_EQ(result.exitCode, 0) << c.edge << "\n" << result.console;
        EXPECT_EQ(result.console, "ok " + c.comment + " \r\n") << c.edge;
    }
}

TEST(Parameters, AMalformedRepeatedOrUnknownOneIsAFailure) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        const char* edge;
    } cases[] = {
        {{"max_n=1e5"}, "parameter max_n: \"1e5\" is not an integer", "not an integer"},
        {{"max_a=2147483648"}, "parameter max-a: \"2147483648\" is not in -2147483648..2147483647", "beyond the type"},
        {{"sorted=yes"}, "parameter sorted: \"yes\" is not true, false, 1 or 0", "not a truth value"},
        {{"--max-n", "--sorted"}, "parameter max_n needs a value", "a number without its value"},
        {{"epsilon=x"}, "parameter epsilon: \"x\" is not a real number", "not a real"},
        {{"max_n=1", "--max-n", "2"}, "parameter max-n given twice", "twice, in two forms"},
        {{"max_m=5"}, "unknown parameter max_m", "never asked for"},
        {{"--group", "g1", "--max-m", "5"}, "unknown parameter max-m", "never asked for, among others"},
    };
    for (const Case& c : cases) {
        ChildResult result = runValidator(c.arguments, limits);
        EXPECT_EQ(result.exitCode, 5) << c.edge << "\n" << result.console;
        EXPECT_NE(result.console.find(" " + c.message + " \r\n"), std::string::npos) << c.edge << "\n" << result.console;
    }
}

}  // namespace
