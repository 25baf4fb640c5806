// The front ends as their judges run them: checker-icpc, checker-cms and
// checker-ejudge in a child process, with each judge's argument order and
// file names, standard input from a file or a pipe, read-only jury files,
// and the verdict read where that judge reads it (exit code, judge message
// file, standard output and error). The verdict probe (verdict_probe.cpp),
// built as the same four programs, shows each protocol's mapping of the
// verdicts that the answer check never gives, and how options reach a body.
//
// CHECKER_PROGRAMS names the folder of the programs, CHECKER_PROGRAM_SUFFIX
// is added to their names (".exe"), CHECKER_RUNNER, when set, is a command
// put in front of them (an emulator), its words separated by blanks, and
// CHECKER_LINE_END=crlf expects the line ends of Windows' C streams on
// standard output and standard error.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/child.h"
#include "support/pipe_feeder.h"
#include "support/program_run.h"

namespace {

// ---------------------------------------------------------------------------
// Running a program as a judge does

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

// The program's file, CHECKER_PROGRAMS/<name><CHECKER_PROGRAM_SUFFIX>, as a full path (the
// program runs in a folder of its own).
std::string programFile(const std::string& name) {
    std::filesystem::path folder = std::filesystem::absolute(environment("CHECKER_PROGRAMS"));
    return (folder / (name + environment("CHECKER_PROGRAM_SUFFIX"))).string();
}

// The name that the usage text shows.
std::string shownName(const std::string& name) { return name + environment("CHECKER_PROGRAM_SUFFIX"); }

// Standard output and error as written: line feeds, or CR LF on Windows.
std::string lines(const std::string& text) {
    if (environment("CHECKER_LINE_END") != "crlf") return text;
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Whether runs as another user are possible: only root may change user.
bool isRoot() { return geteuid() == 0; }
constexpr uid_t Nobody = 65534;

enum class Input { None, File, Pipe };  // None: /dev/null

struct Call {
    Call(std::string program, std::vector<std::string> arguments, std::string directory, Input input = Input::None,
         std::string inputBytes = "")
        : program(std::move(program)),
          arguments(std::move(arguments)),
          directory(std::move(directory)),
          input(input),
          inputBytes(std::move(inputBytes)) {}

    std::string program;  // a name for programFile
    std::vector<std::string> arguments;
    std::string directory;  // the working directory
    Input input;
    std::string inputBytes;
    std::vector<std::string> environment;  // NAME=value, added
    bool unprivileged = false;             // as nobody when root, else as the caller
    std::string outputFile;                // standard output's file, when not captured
    std::vector<int> closed;               // standard descriptors closed, as by <&- >&- 2>&-
};

ProgramRun run(const Call& call) {
    TempDir capture;
    std::string program = programFile(call.program);
    if (access(program.c_str(), F_OK) != 0) {
        ADD_FAILURE() << "no program " << program;
        return {};
    }
    RunSetting setting;
    if (call.unprivileged) {
        // A copy that nobody may run, wherever the build lies.
        chmod(capture.path().c_str(), 0755);
        std::string copy = capture.file(shownName(call.program));
        std::filesystem::copy_file(program, copy);
        chmod(copy.c_str(), 0755);
        program = copy;
        if (isRoot()) {
            setting.prefix = {"setpriv", "--reuid=" + std::to_string(Nobody), "--regid=" + std::to_string(Nobody),
                              "--clear-groups"};
        }
    }
    // A pipe is filled by a process of its own, so that a large input never
    // waits on a reader that has stopped.
    std::optional<PipeFeeder> feeder;
    if (call.input == Input::File) {
        setting.standardInput = capture.file("stdin");
        writeFileBytes(setting.standardInput, call.inputBytes);
        chmod(setting.standardInput.c_str(), 0444);
    } else if (call.input == Input::Pipe) {
        feeder.emplace(call.inputBytes, PipeFeeder::Whole{});
        setting.standardInput = feeder->path();
    }
    setting.outputFile = call.outputFile;
    setting.environment = call.environment;
    setting.closed = call.closed;
    return runProgram(program, call.arguments, call.directory, setting);
}

// The names in a folder, sorted.
std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces each "{answer}" in the text with the path.
std::string withAnswer(std::string text, const std::string& path) {
    for (std::size_t at; (at = text.find("{answer}")) != std::string::npos;) text.replace(at, 8, path);
    return text;
}

// A folder that others may enter, with read-only files in it as the jury's.
void openToOthers(const std::string& path) { chmod(path.c_str(), 0755); }
void writeReadOnly(const std::string& path, const std::string& bytes) {
    writeFileBytes(path, bytes);
    chmod(path.c_str(), 0444);
}

constexpr const char* Missing = nullptr;

// A token with what no judge text may carry: an escape sequence, a line
// feed's neighbours (vertical tab, form feed), U+00A0 (C2 A0), an overlong
// slash (C0 AF), a surrogate (ED A0 80), a stray continuation byte, a
// backslash; and what passes: é (C3 A9), € (E2 82 AC), 😀 (F0 9F 98 80);
// then well-formed code points that are no printable characters: U+202E,
// U+2066 (bidirectional controls), U+200B (zero-width), U+2028 (a line
// separator), U+FEFF, U+FFFE, U+E0041 (a tag).
const std::string Unsafe = "a\x1b[31m\x0b\x0c\xc2\xa0\xc0\xaf\xed\xa0\x80\x80\\\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"
                           "\xe2\x80\xae\xe2\x81\xa6\xe2\x80\x8b\xe2\x80\xa8\xef\xbb\xbf\xef\xbf\xbe\xf3\xa0\x81\x81";
const std::string UnsafeShown = R"(a\x1B[31m\x0B\x0C\xC2\xA0\xC0\xAF\xED\xA0\x80\x80\\é€😀)"
                                R"(\xE2\x80\xAE\xE2\x81\xA6\xE2\x80\x8B\xE2\x80\xA8\xEF\xBB\xBF\xEF\xBF\xBE\xF3\xA0\x81\x81)";

const std::string LongBlanks(300000, ' ');  // more than the read buffer and a pipe's

// ---------------------------------------------------------------------------
// ICPC: `<input> <answer> <feedback dir> [arguments...] < team output`

struct IcpcRun {
    ProgramRun run;
    std::map<std::string, std::string> feedback;  // the files in the feedback dir and their bytes
};

using Feedback = std::map<std::string, std::string>;

// The feedback of a verdict told in the judge message alone.
Feedback message(const std::string& line) { return {{"judgemessage.txt", line}}; }

// The feedback of a checker failure: its line in judgeerror.txt alone,
// which DOMjudge appends to the judge message (in judgemessage.txt too, it
// would show twice there).
Feedback failure(const std::string& line) { return {{"judgeerror.txt", line}}; }

// The feedback of a score: the line and the score file (score.txt, or
// score_multiplier.txt).
Feedback scored(const std::string& line, const std::string& score, const std::string& file = "score.txt") {
    return {{"judgemessage.txt", line}, {file, score}};
}

// The feedback with the team message added.
Feedback withTeamMessage(Feedback feedback, const std::string& message) {
    feedback["teammessage.txt"] = message;
    return feedback;
}

// Each file of the folder with its bytes; what is not a plain file (a
// fixture's folder or device) stands as "<not a file>".
Feedback feedbackIn(const std::string& directory) {
    Feedback files;
    for (const std::string& name : filesIn(directory)) {
        std::string path = directory + "/" + name;
        files[name] = std::filesystem::is_regular_file(path) ? readFileBytes(path) : "<not a file>";
    }
    return files;
}

// Lays out a problem's test data in dir (data/secret/1.in and 1.ans, an
// empty feedback/) and runs the program as the judge does.
IcpcRun runIcpc(const std::string& program, const TempDir& dir, const std::string& teamOutput, const char* answer,
                const std::vector<std::string>& flags, Input input, const std::vector<int>& closed = {}) {
    std::filesystem::create_directories(dir.file("data/secret"));
    std::filesystem::create_directories(dir.file("feedback"));
    if (!std::filesystem::exists(dir.file("data/secret/1.in"))) writeFileBytes(dir.file("data/secret/1.in"), "1 2\n");
    if (answer != Missing) writeFileBytes(dir.file("data/secret/1.ans"), answer);
    Call call{program, {dir.file("data/secret/1.in"), dir.file("data/secret/1.ans"), dir.file("feedback/")},
              dir.path(), input, teamOutput};
    call.arguments.insert(call.arguments.end(), flags.begin(), flags.end());
    call.closed = closed;
    IcpcRun result{run(call), {}};
    result.feedback = feedbackIn(dir.file("feedback"));
    return result;
}

// Replaces each "{answer}" in the feedback's texts with the path.
Feedback withAnswer(Feedback feedback, const std::string& path) {
    for (auto& [name, text] : feedback) text = withAnswer(text, path);
    return feedback;
}

struct IcpcCase {
    const char* edge;
    std::string teamOutput;
    const char* answer;  // the jury's answer, or Missing
    std::vector<std::string> flags;
    int exitCode;
    Feedback feedback;  // "{answer}" stands for the answer file's path
};

const IcpcCase IcpcCases[] = {
    {"accepted: no judge message", "5\n", "5\n", {}, 42, {}},
    {"just below the tolerance", "1.0000009\n", "1\n", {}, 42, {}},
    {"the tolerance itself is too far", "0.000001\n", "0\n", {}, 43, message("wrong answer\n")},
    {"malformed output", "1,5\n", "1.5\n", {}, 43,
     message("presentation error: found \"1,5\" instead of a real number\n")},
    {"extra output", "5 5\n", "5\n", {}, 43, message("presentation error: extra output\n")},
    {"empty output", "", "5\n", {}, 43,
     message("presentation error: unexpected end of file, a real number expected\n")},
    {"blanks past the read buffer", "5" + LongBlanks + "\n", "5\n", {}, 42, {}},
    {"extra output past the read buffer", "5" + LongBlanks + "6", "5\n", {}, 43,
     message("presentation error: extra output\n")},
    {"bytes a judge may not show", Unsafe, "5\n", {}, 43,
     message("presentation error: found \"" + UnsafeShown + "\" instead of a real number\n")},
    {"empty arguments after the files", "5\n", "5\n", {"", ""}, 42, {}},
    {"missing answer", "5\n", Missing, {}, 1, failure("checker failure: missing file {answer}\n")},
    {"missing answer, empty output", "", Missing, {}, 1, failure("checker failure: missing file {answer}\n")},
    {"missing answer, malformed output", "1,5\n", Missing, {}, 1, failure("checker failure: missing file {answer}\n")},
    {"malformed answer", "5\n", "five\n", {}, 1,
     failure("checker failure: found \"five\" instead of a real number ({answer})\n")},
    {"malformed answer, malformed output", "1,5\n", "five\n", {}, 1,
     failure("checker failure: found \"five\" instead of a real number ({answer})\n")},
    {"empty answer, empty output", "", "", {}, 1,
     failure("checker failure: unexpected end of file, a real number expected ({answer})\n")},
    {"the judges' flags, which this check has no use for", "5\n", "5\n", {"case_sensitive", "space_change_sensitive"},
     42, {}},
    {"a flag: this check takes none", "5\n", "5\n", {"case_sensitive", "quiet"}, 1,
     failure("checker failure: unknown argument \"quiet\"\n")},
    {"a flag after empty arguments", "5\n", "5\n", {"", "float_tolerance", "1e-6"}, 1,
     failure("checker failure: unknown argument \"float_tolerance\"\n")},
};

TEST(Icpc, Verdicts) {
    for (const IcpcCase& c : IcpcCases) {
        for (Input input : {Input::File, Input::Pipe}) {
            SCOPED_TRACE(std::string(c.edge) + (input == Input::File ? ", from a file" : ", through a pipe"));
            TempDir dir;
            IcpcRun r = runIcpc("checker-icpc", dir, c.teamOutput, c.answer, c.flags, input);
            EXPECT_EQ(r.run.exitCode, c.exitCode);
            EXPECT_EQ(r.feedback, withAnswer(c.feedback, dir.file("data/secret/1.ans")));  // never a score.txt
            EXPECT_EQ(r.run.output, "");
            EXPECT_EQ(r.run.console, "");
        }
    }
}

TEST(Icpc, FailuresWithoutAFeedbackDir) {
    TempDir dir;
    writeFileBytes(dir.file("1.in"), "");
    writeFileBytes(dir.file("1.ans"), "5\n");
    // Too few arguments: no feedback dir is known, so the usage goes to
    // standard error.
    ProgramRun usage = run({"checker-icpc", {dir.file("1.in"), dir.file("1.ans")}, dir.path(), Input::File, "5\n"});
    EXPECT_EQ(usage.exitCode, 1);
    EXPECT_EQ(usage.console, "checker failure: usage: " + shownName("checker-icpc") +
                               " <input> <answer> <feedback dir> [arguments] < team output\n");
    EXPECT_EQ(usage.output, "");
}

// A feedback dir that cannot take the verdict's files is found at start-up:
// a failure whatever the verdict would be, an accept with nothing to write
// included, told on standard error.
TEST(Icpc, FeedbackDirThatCannotServe) {
    struct Case {
        const char* edge;
        const char* name;  // in the test's folder
        bool unprivileged;
        const char* reason;
    } cases[] = {
        {"a feedback dir that does not exist", "none/", false, "no such file or directory"},
        {"a file for the feedback dir", "file/", false, "not a directory"},
        {"a file for the feedback dir, without a separator", "file", false, "not a directory"},
        {"a feedback dir that the checker may not write in", "locked/", true, "permission denied"},
    };
    for (const Case& c : cases) {
        for (const char* teamOutput : {"5\n", "6\n"}) {
            SCOPED_TRACE(std::string(c.edge) + ", team output " + teamOutput);
            TempDir dir;
            openToOthers(dir.path());
            writeReadOnly(dir.file("1.in"), "");
            writeReadOnly(dir.file("1.ans"), "5\n");
            writeFileBytes(dir.file("file"), "");
            std::filesystem::create_directory(dir.file("locked"));
            chmod(dir.file("locked").c_str(), 0555);
            Call call{"checker-icpc", {dir.file("1.in"), dir.file("1.ans"), dir.file(c.name)}, dir.path(), Input::File,
                      teamOutput};
            call.unprivileged = c.unprivileged;
            ProgramRun r = run(call);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.console,
                      "checker failure: cannot write in the feedback dir " + dir.file(c.name) + ": " + c.reason + "\n");
            EXPECT_EQ(r.output, "");
            EXPECT_EQ(filesIn(dir.file("locked")), std::vector<std::string>{});
        }
    }
}

TEST(Icpc, FeedbackDirWithoutItsSeparator) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("feedback"));
    writeFileBytes(dir.file("1.in"), "");
    writeFileBytes(dir.file("1.ans"), "5\n");
    ProgramRun r = run({"checker-icpc", {dir.file("1.in"), dir.file("1.ans"), dir.file("feedback")}, dir.path(),
                        Input::Pipe, "6\n"});
    EXPECT_EQ(r.exitCode, 43);
    EXPECT_EQ(readFileBytes(dir.file("feedback/judgemessage.txt")), "wrong answer\n");
}

TEST(Icpc, ReadOnlyFilesAsAnUnprivilegedUser) {
    if (!isRoot()) std::cout << "not root: run as this user, whom the read-only files stop as well\n";
    TempDir dir;
    openToOthers(dir.path());
    writeReadOnly(dir.file("1.in"), "1 2\n");
    writeReadOnly(dir.file("1.ans"), "5\n");
    std::filesystem::create_directory(dir.file("feedback"));
    if (isRoot()) chown(dir.file("feedback").c_str(), Nobody, Nobody);
    Call call{"checker-icpc", {dir.file("1.in"), dir.file("1.ans"), dir.file("feedback/")}, dir.path(), Input::File,
              "6\n"};
    call.unprivileged = true;
    ProgramRun r = run(call);
    EXPECT_EQ(r.exitCode, 43);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(readFileBytes(dir.file("feedback/judgemessage.txt")), "wrong answer\n");
}

// The probe's verdicts and options through the ICPC program.
struct IcpcProbe {
    const char* edge;
    std::string teamOutput;  // the probe's command
    std::vector<std::string> flags;
    int exitCode;
    Feedback feedback;
};

const IcpcProbe IcpcProbes[] = {
    {"options after the files, empty ones dropped", "ok", {"", "loud", "", "echo", "\xff"}, 42,
     message("accepted: loud echo=\\xFF\n")},
    {"an accept's own comment is written", "ok", {}, 42, message("accepted: no options\n")},
    {"a context before the comment", "context case-3 wrong", {}, 43, message("wrong answer: case-3: no options\n")},
    {"a context before a reading error", "context case-3 code", {}, 43,
     message("presentation error: case-3: unexpected end of file, an integer expected\n")},
    {"a presentation error is a wrong answer", "presentation", {}, 43, message("presentation error: no options\n")},
    // Scores: the fraction p / q in score.txt unless the program chose
    // another form; no points are a wrong answer, never "AC (0)".
    {"partial credit: an accept with its score", "partial 2 5", {}, 42,
     scored("partial credit, points 2 of 5: no options\n", "0.4\n")},
    {"partial credit of no points is a wrong answer", "partial 0 5", {}, 43,
     message("partial credit, points 0 of 5: no options\n")},
    {"partial credit of every point", "partial 5 5", {}, 42,
     scored("partial credit, points 5 of 5: no options\n", "1.0\n")},
    {"a third, to twelve digits", "partial 1 3", {}, 42,
     scored("partial credit, points 1 of 3: no options\n", "0.333333333333\n")},
    {"two thirds, rounded up", "partial 2 3", {}, 42,
     scored("partial credit, points 2 of 3: no options\n", "0.666666666667\n")},
    {"a large maximum", "partial 999999999 1000000000", {}, 42,
     scored("partial credit, points 999999999 of 1000000000: no options\n", "0.999999999\n")},
    {"a context before partial credit's comment", "context case-3 partial 2 5", {}, 42,
     scored("partial credit, points 2 of 5: case-3: no options\n", "0.4\n")},
    {"the largest maximum", "partial 2147483647 2147483647", {}, 42,
     scored("partial credit, points 2147483647 of 2147483647: no options\n", "1.0\n")},
    {"a point of the largest maximum is no zero", "partial 1 2147483647", {}, 42,
     scored("partial credit, points 1 of 2147483647: no options\n", "0.000000000466\n")},
    {"a point short of the largest maximum is no one", "partial 2147483646 2147483647", {}, 42,
     scored("partial credit, points 2147483646 of 2147483647: no options\n", "0.999999999534\n")},
    {"the points form", "form points partial 2 5", {}, 42,
     scored("partial credit, points 2 of 5: no options\n", "2\n")},
    {"the points form at the largest maximum", "form points partial 2147483647 2147483647", {}, 42,
     scored("partial credit, points 2147483647 of 2147483647: no options\n", "2147483647\n")},
    {"the points form, no points", "form points partial 0 5", {}, 43,
     message("partial credit, points 0 of 5: no options\n")},
    {"the fraction form chosen", "form fraction partial 1 4", {}, 42,
     scored("partial credit, points 1 of 4: no options\n", "0.25\n")},
    {"the multiplier form", "form multiplier partial 2 5", {}, 42,
     scored("partial credit, points 2 of 5: no options\n", "0.4\n", "score_multiplier.txt")},
    {"the multiplier form, every point", "form multiplier partial 7 7", {}, 42,
     scored("partial credit, points 7 of 7: no options\n", "1.0\n", "score_multiplier.txt")},
    {"the multiplier form, no points", "form multiplier partial 0 7", {}, 43,
     message("partial credit, points 0 of 7: no options\n")},
    // The team message: made safe, in teammessage.txt beside the verdict.
    {"a team message with an accept", "message well done\nok", {}, 42,
     withTeamMessage(message("accepted: no options\n"), "well done\n")},
    {"a team message with bytes a judge may not show", "message " + Unsafe + "\nok", {}, 42,
     withTeamMessage(message("accepted: no options\n"), UnsafeShown + "\n")},
    {"a team message with a wrong answer, no context before it", "message too long|try again\ncontext c wrong",
     {}, 43, withTeamMessage(message("wrong answer: c: no options\n"), "too long\\x0Atry again\n")},
    {"a team message with a score", "message half\npartial 1 2", {}, 42,
     withTeamMessage(scored("partial credit, points 1 of 2: no options\n", "0.5\n"), "half\n")},
    {"a team message with no points", "message nothing\npartial 0 2", {}, 43,
     withTeamMessage(message("partial credit, points 0 of 2: no options\n"), "nothing\n")},
    {"a team message taken back", "message a\nmessage \nwrong", {}, 43, message("wrong answer: no options\n")},
    {"a team message is not a failure's", "message a\nfail", {}, 1, failure("checker failure: no options\n")},
    {"partial credit given as a code: no score", "code 9", {}, 43, message("partial credit, points 3: no options\n")},
    {"a negative code", "code -1", {}, 43, message("partial credit, points -7: no options\n")},
    {"points beyond their maximum", "partial 6 5", {}, 1, failure("checker failure: invalid points 6 / 5\n")},
    {"no maximum", "partial 0 0", {}, 1, failure("checker failure: invalid points 0 / 0\n")},
    {"the invalid code 3", "code 3", {}, 1, failure("checker failure: invalid verdict code 3\n")},
    {"the invalid code 4", "code 4", {}, 1, failure("checker failure: invalid verdict code 4\n")},
    {"a failure of the body", "fail", {}, 1, failure("checker failure: no options\n")},
    {"an argument no option takes", "ok", {"loud", "quiet"}, 1,
     failure("checker failure: unknown argument \"quiet\"\n")},
    {"an option's reader fails", "ok", {"echo"}, 1, failure("checker failure: echo needs a word\n")},
    {"an option's value after an empty argument", "ok", {"echo", "", "hi"}, 42, message("accepted: echo=hi\n")},
    {"empty arguments only", "ok", {"", "", ""}, 42, message("accepted: no options\n")},
};

TEST(Icpc, VerdictProbe) {
    for (const IcpcProbe& c : IcpcProbes) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        IcpcRun r = runIcpc("verdict-probe-icpc", dir, c.teamOutput, "", c.flags, Input::Pipe);
        EXPECT_EQ(r.run.exitCode, c.exitCode);
        EXPECT_EQ(r.feedback, c.feedback);
        EXPECT_EQ(r.run.console, "");
    }
}

// A feedback file that takes nothing written (/dev/full in its place), or
// cannot be created (a folder of its name): the run is a failure, the
// verdict and the reason on standard error.
TEST(Icpc, FeedbackThatCannotBeWritten) {
    struct Case {
        const char* edge;
        const char* command;
        const char* file;  // the feedback file that fails
        bool folder;       // a folder in its place, else a link to /dev/full
        std::string error;
    } cases[] = {
        {"a lost score", "partial 2 5", "score.txt", false, "partial credit, points 2 of 5: no options\n"},
        {"a score that cannot be created", "partial 5 5", "score.txt", true,
         "partial credit, points 5 of 5: no options\n"},
        {"a lost judge message", "wrong", "judgemessage.txt", false, "wrong answer: no options\n"},
        {"a lost judge error", "fail", "judgeerror.txt", false, "checker failure: no options\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        std::filesystem::create_directories(dir.file("feedback"));
        std::string path = dir.file("feedback/") + c.file;
        if (c.folder) {
            std::filesystem::create_directory(path);
        } else {
            std::filesystem::create_symlink("/dev/full", path);
        }
        IcpcRun r = runIcpc("verdict-probe-icpc", dir, c.command, "", {}, Input::File);
        EXPECT_EQ(r.run.exitCode, 1);
        EXPECT_EQ(r.run.console, c.error + "checker failure: cannot write " + path + "\n");
    }
}

// Standard descriptors closed by the judge: standard input closed is a
// failure, never a team output read from a file that took its place; the
// others closed change no verdict.
TEST(Icpc, ClosedStandardDescriptors) {
    struct Case {
        const char* edge;
        std::vector<int> closed;
        const char* teamOutput;
        int exitCode;
        Feedback feedback;
    } cases[] = {
        {"standard input", {0}, "5\n", 1, failure("checker failure: cannot open file standard input\n")},
        {"standard output and error, accepted", {1, 2}, "5\n", 42, {}},
        {"standard output and error, wrong answer", {1, 2}, "6\n", 43, message("wrong answer\n")},
        {"all three", {0, 1, 2}, "5\n", 1, failure("checker failure: cannot open file standard input\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        // An input whose bytes past the read buffer are the right answer:
        // read as standard input, they would be accepted.
        std::filesystem::create_directories(dir.file("data/secret"));
        writeFileBytes(dir.file("data/secret/1.in"), std::string(200000, ' ') + "5\n");
        IcpcRun r = runIcpc("checker-icpc", dir, c.teamOutput, "5\n", {}, Input::File, c.closed);
        EXPECT_EQ(r.run.exitCode, c.exitCode);
        EXPECT_EQ(r.feedback, c.feedback);
    }
}

// More arguments than any fixed table would hold: every one is taken, so
// that a flag after the thousandth still counts.
TEST(Icpc, ManyArguments) {
    std::vector<std::string> flags(3000, "loud");
    TempDir dir;
    IcpcRun taken = runIcpc("verdict-probe-icpc", dir, "ok", "", flags, Input::File);
    EXPECT_EQ(taken.run.exitCode, 42);
    flags.push_back("quiet");
    TempDir other;
    IcpcRun refused = runIcpc("verdict-probe-icpc", other, "ok", "", flags, Input::File);
    EXPECT_EQ(refused.run.exitCode, 1);
    EXPECT_EQ(refused.feedback, failure("checker failure: unknown argument \"quiet\"\n"));
}

// ---------------------------------------------------------------------------
// CMS: `input.txt correct_output.txt user_output.txt [batch|outputonly]`

ProgramRun runCms(const std::string& program, const TempDir& dir, const char* userOutput, const char* answer,
                  const std::vector<std::string>& more = {}, const std::vector<int>& closed = {},
                  const std::string& outputFile = "") {
    writeFileBytes(dir.file("input.txt"), "1 2\n");
    if (answer != Missing) writeFileBytes(dir.file("correct_output.txt"), answer);
    if (userOutput != Missing) writeFileBytes(dir.file("user_output.txt"), userOutput);
    Call call{program, {"input.txt", "correct_output.txt", "user_output.txt"}, dir.path()};
    call.arguments.insert(call.arguments.end(), more.begin(), more.end());
    call.closed = closed;
    call.outputFile = outputFile;
    return run(call);
}

struct CmsCase {
    const char* edge;
    const char* userOutput;  // or Missing
    const char* answer;      // or Missing
    int exitCode;
    const char* score;    // standard output
    std::string message;  // standard error: CMS's first line, then the staff's
};

const CmsCase CmsCases[] = {
    {"accepted", "5\n", "5\n", 0, "1.0\n", "translate:success\n"},
    {"wrong answer", "6\n", "5\n", 0, "0.0\n", "translate:wrong\n"},
    {"malformed output", "1,5\n", "1.5\n", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: presentation error: found \"1,5\" instead of a real number\n"},
    {"extra output", "5 5\n", "5\n", 0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: presentation error: extra output\n"},
    {"empty output", "", "5\n", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: presentation error: unexpected end of file, a real number expected\n"},
    {"missing output", Missing, "5\n", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: presentation error: missing file user_output.txt\n"},
    {"bytes CMS refuses in a message", Unsafe.c_str(), "5\n", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: presentation error: found \"" + UnsafeShown + "\" instead of a real number\n"},
    {"missing answer", "5\n", Missing, 1, "", "checker failure: missing file correct_output.txt\n"},
    {"missing answer, missing output", Missing, Missing, 1, "", "checker failure: missing file correct_output.txt\n"},
    {"missing answer, malformed output", "1,5\n", Missing, 1, "",
     "checker failure: missing file correct_output.txt\n"},
    {"malformed answer", "5\n", "five\n", 1, "",
     "checker failure: found \"five\" instead of a real number (correct_output.txt)\n"},
    {"malformed answer, malformed output", "1,5\n", "five\n", 1, "",
     "checker failure: found \"five\" instead of a real number (correct_output.txt)\n"},
};

TEST(Cms, Verdicts) {
    for (const CmsCase& c : CmsCases) {
        for (const std::vector<std::string>& more : {std::vector<std::string>{}, {"batch"}}) {
            SCOPED_TRACE(std::string(c.edge) + (more.empty() ? "" : ", with the task type"));
            TempDir dir;
            ProgramRun r = runCms("checker-cms", dir, c.userOutput, c.answer, more);
            EXPECT_EQ(r.exitCode, c.exitCode);
            EXPECT_EQ(r.output, lines(c.score));
            EXPECT_EQ(r.console, lines(c.message));
        }
    }
}

TEST(Cms, TooFewArguments) {
    TempDir dir;
    ProgramRun r = run({"checker-cms", {"input.txt", "correct_output.txt"}, dir.path()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(r.console, lines("checker failure: usage: " + shownName("checker-cms") +
                             " <input> <jury answer> <contestant output> [anything]\n"));
}

TEST(Cms, ReadOnlyFilesAsAnUnprivilegedUser) {
    if (!isRoot()) std::cout << "not root: run as this user, whom the read-only files stop as well\n";
    TempDir dir;
    openToOthers(dir.path());
    writeReadOnly(dir.file("input.txt"), "1 2\n");
    writeReadOnly(dir.file("correct_output.txt"), "5\n");
    writeReadOnly(dir.file("user_output.txt"), "5\n");
    Call call{"checker-cms", {"input.txt", "correct_output.txt", "user_output.txt", "batch"}, dir.path()};
    call.unprivileged = true;
    ProgramRun r = run(call);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, lines("1.0\n"));
    EXPECT_EQ(r.console, lines("translate:success\n"));
}

struct CmsProbe {
    const char* edge;
    std::string userOutput;  // the probe's command
    int exitCode;
    const char* score;
    std::string message;
};

const CmsProbe CmsProbes[] = {
    {"partial credit", "partial 2 5", 0, "0.4\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 2 of 5: no options\n"},
    {"a third, to nine digits", "partial 1 3", 0, "0.333333333\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 1 of 3: no options\n"},
    {"two thirds, rounded up", "partial 2 3", 0, "0.666666667\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 2 of 3: no options\n"},
    {"no points", "partial 0 4", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: partial credit, points 0 of 4: no options\n"},
    {"every point", "partial 121 121", 0, "1.0\n",
     "translate:success\nADMIN_MESSAGE: partial credit, points 121 of 121: no options\n"},
    {"past the native limit of 121", "partial 150 300", 0, "0.5\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 150 of 300: no options\n"},
    {"a point of a billion", "partial 1 1000000000", 0, "0.000000001\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 1 of 1000000000: no options\n"},
    {"every point of a billion", "partial 1000000000 1000000000", 0, "1.0\n",
     "translate:success\nADMIN_MESSAGE: partial credit, points 1000000000 of 1000000000: no options\n"},
    {"short of full points never shows 1.0", "partial 1999999999 2000000000", 0, "0.999999999\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 1999999999 of 2000000000: no options\n"},
    {"a point never shows 0.0", "partial 1 2000000000", 0, "0.000000001\n",
     "translate:partial\nADMIN_MESSAGE: partial credit, points 1 of 2000000000: no options\n"},
    {"accepted with a comment", "ok", 0, "1.0\n", "translate:success\nADMIN_MESSAGE: accepted: no options\n"},
    {"wrong answer with a comment", "wrong", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: wrong answer: no options\n"},
    {"partial credit given as a code has no maximum", "code 9", 1, "",
     "checker failure: partial credit of 3 points without a maximum: finishPartialCredit gives one\n"},
    {"points beyond their maximum", "partial 6 5", 1, "", "checker failure: invalid points 6 / 5\n"},
    {"negative points", "partial -1 5", 1, "", "checker failure: invalid points -1 / 5\n"},
    {"the invalid code 3", "code 3", 1, "", "checker failure: invalid verdict code 3\n"},
    {"a failure of the body", "fail", 1, "", "checker failure: no options\n"},
    // The team message in place of CMS's own line, made safe.
    {"a team message with an accept", "message well done\nok", 0, "1.0\n",
     "well done\nADMIN_MESSAGE: accepted: no options\n"},
    {"a team message with partial credit", "message 2 of 5 cases|right\npartial 2 5", 0, "0.4\n",
     "2 of 5 cases\\x0Aright\nADMIN_MESSAGE: partial credit, points 2 of 5: no options\n"},
    {"a team message with bytes CMS refuses", "message " + Unsafe + "\x7f\x09\x01%s\nwrong", 0, "0.0\n",
     UnsafeShown + "\\x7F\\x09\\x01%s\nADMIN_MESSAGE: wrong answer: no options\n"},
    {"a team message taken back", "message a\nmessage \npartial 0 4", 0, "0.0\n",
     "translate:wrong\nADMIN_MESSAGE: partial credit, points 0 of 4: no options\n"},
    {"a team message is not a failure's", "message a\nfail", 1, "", "checker failure: no options\n"},
};

// Whether CMS would refuse the line as its message: bytes that are not
// UTF-8, or a character of U+0000-U+0008, U+000A-U+001F or U+007F-U+00BF
// (cms/grading/steps/trusted.py), any of which fails the evaluation.
bool cmsRefuses(const std::string& line) {
    for (std::size_t at = 0; at < line.size();) {
        unsigned char lead = static_cast<unsigned char>(line[at]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                              : lead >= 0xF0 && lead <= 0xF4                 ? 4
                                                                                             : 0;
        if (length == 0 || at + length > line.size()) return true;
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            unsigned char next = static_cast<unsigned char>(line[at + i]);
            if ((next & 0xC0) != 0x80) return true;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        if (codePoint <= 0x08 || (codePoint >= 0x0A && codePoint <= 0x1F) || (codePoint >= 0x7F && codePoint <= 0xBF))
            return true;
        at += length;
    }
    return false;
}

TEST(Cms, VerdictProbe) {
    for (const CmsProbe& c : CmsProbes) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        // CMS hands over no options: the task type is not one.
        ProgramRun r = runCms("verdict-probe-cms", dir, c.userOutput.c_str(), "", {"loud"});
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.output, lines(c.score));
        EXPECT_EQ(r.console, lines(c.message));
        if (r.exitCode == 0) {
            std::string first = r.console.substr(0, r.console.find('\n'));
            if (!first.empty() && first.back() == '\r') first.pop_back();  // CMS strips the line
            EXPECT_FALSE(cmsRefuses(first)) << r.console;
        }
    }
}

// A score that does not reach CMS is a failure: standard output on a full
// disk, or closed by the judge. The other descriptors closed change nothing.
TEST(Cms, LostScoreAndClosedDescriptors) {
    struct Case {
        const char* edge;
        std::vector<int> closed;
        const char* outputFile;
        int exitCode;
        const char* error;
    } cases[] = {
        {"standard output on a full disk", {}, "/dev/full", 1,
         "accepted\nchecker failure: cannot write the score to standard output\n"},
        {"standard output closed", {1}, "", 1,
         "accepted\nchecker failure: cannot write the score to standard output\n"},
        {"standard input closed", {0}, "", 0, "translate:success\n"},
        {"standard error closed", {2}, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runCms("checker-cms", dir, "5\n", "5\n", {}, c.closed, c.outputFile);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.console, lines(c.error));
        if (c.exitCode == 0) {
            EXPECT_EQ(r.output, lines("1.0\n"));
        }
    }
}

// ---------------------------------------------------------------------------
// ejudge: `<input> <output> <answer> [more...]`, EJUDGE=1

ProgramRun runEjudge(const std::string& program, const TempDir& dir, const char* output, const char* answer,
                     const std::vector<std::string>& more = {}, const std::vector<std::string>& settings = {},
                     const std::string& outputFile = "") {
    writeFileBytes(dir.file("001.dat"), "1 2\n");
    if (output != Missing) writeFileBytes(dir.file("output"), output);
    if (answer != Missing) writeFileBytes(dir.file("001.ans"), answer);
    Call call{program, {"001.dat", "output", "001.ans"}, dir.path()};
    call.arguments.insert(call.arguments.end(), more.begin(), more.end());
    call.environment = {"EJUDGE=1"};
    call.environment.insert(call.environment.end(), settings.begin(), settings.end());
    call.outputFile = outputFile;
    return run(call);
}

// What ejudge's scoring_checker = 1 puts in the environment.
const std::vector<std::string> Scoring{"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10"};

struct EjudgeCase {
    const char* edge;
    const char* output;  // or Missing
    const char* answer;  // or Missing
    int exitCode;
    std::string text;  // standard error
    const char* score;  // standard output with scoring_checker = 1
};

const EjudgeCase EjudgeCases[] = {
    {"accepted", "5\n", "5\n", 0, "accepted\n", "10\n"},
    {"wrong answer", "6\n", "5\n", 5, "wrong answer\n", "0\n"},
    {"malformed output", "1,5\n", "1.5\n", 4, "presentation error: found \"1,5\" instead of a real number\n", ""},
    {"extra output", "5 5\n", "5\n", 4, "presentation error: extra output\n", ""},
    {"empty output", "", "5\n", 4, "presentation error: unexpected end of file, a real number expected\n", ""},
    {"missing output", Missing, "5\n", 4, "presentation error: missing file output\n", ""},
    {"bytes a judge may not show", Unsafe.c_str(), "5\n", 4,
     "presentation error: found \"" + UnsafeShown + "\" instead of a real number\n", ""},
    {"missing answer", "5\n", Missing, 6, "checker failure: missing file 001.ans\n", ""},
    {"missing answer, missing output", Missing, Missing, 6, "checker failure: missing file 001.ans\n", ""},
    {"missing answer, malformed output", "1,5\n", Missing, 6, "checker failure: missing file 001.ans\n", ""},
    {"malformed answer", "5\n", "five\n", 6, "checker failure: found \"five\" instead of a real number (001.ans)\n",
     ""},
    {"malformed answer, malformed output", "1,5\n", "five\n", 6,
     "checker failure: found \"five\" instead of a real number (001.ans)\n", ""},
};

TEST(Ejudge, Verdicts) {
    for (const EjudgeCase& c : EjudgeCases) {
        for (const std::vector<std::string>& more : {std::vector<std::string>{}, {"001.dat", "more"}}) {
            SCOPED_TRACE(std::string(c.edge) + (more.empty() ? "" : ", with more arguments"));
            TempDir dir;
            ProgramRun r = runEjudge("checker-ejudge", dir, c.output, c.answer, more);
            EXPECT_EQ(r.exitCode, c.exitCode);
            EXPECT_EQ(r.console, lines(c.text));
            EXPECT_EQ(r.output, "");
        }
    }
}

// With scoring_checker = 1 every verdict but a failure and a presentation
// error comes with its score, as exit 0 or 5: ejudge reads the score after
// those alone. A presentation error stays exit 4, which ejudge takes as it
// is, reading no score.
TEST(Ejudge, VerdictsOfAScoringChecker) {
    for (const EjudgeCase& c : EjudgeCases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runEjudge("checker-ejudge", dir, c.output, c.answer, {}, Scoring);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.console, lines(c.text));
        EXPECT_EQ(r.output, lines(c.score));
    }
}

TEST(Ejudge, MissingAnswerArgumentIsAFailure) {
    TempDir dir;
    writeFileBytes(dir.file("output"), "5\n");
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"001.dat", "output"}, {}}) {
        SCOPED_TRACE(arguments.size());
        ProgramRun r = run({"checker-ejudge", arguments, dir.path()});
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_EQ(r.console,
                  lines("checker failure: usage: " + shownName("checker-ejudge") + " <input> <output> <answer> [more]\n"));
        EXPECT_EQ(r.output, "");
    }
}

TEST(Ejudge, ReadOnlyFilesAsAnUnprivilegedUser) {
    if (!isRoot()) std::cout << "not root: run as this user, whom the read-only files stop as well\n";
    TempDir dir;
    openToOthers(dir.path());
    writeReadOnly(dir.file("001.dat"), "1 2\n");
    writeReadOnly(dir.file("output"), "5\n");
    writeReadOnly(dir.file("001.ans"), "5\n");
    Call call{"checker-ejudge", {"001.dat", "output", "001.ans"}, dir.path()};
    call.unprivileged = true;
    ProgramRun r = run(call);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.console, lines("accepted\n"));
}

struct EjudgeProbe {
    const char* edge;
    const char* output;  // the probe's command
    std::vector<std::string> settings;  // added to the environment
    int exitCode;
    const char* text;
    const char* score;  // standard output
};

const std::vector<std::string> NoScoring{};

const EjudgeProbe EjudgeProbes[] = {
    // Without scoring_checker: no score, never exit 7.
    {"partial credit is a wrong answer", "partial 2 5", NoScoring, 5, "partial credit, points 2 of 5: no options\n",
     ""},
    {"no points", "partial 0 5", NoScoring, 5, "partial credit, points 0 of 5: no options\n", ""},
    {"every point is an accept", "partial 5 5", NoScoring, 0, "partial credit, points 5 of 5: no options\n", ""},
    {"a large maximum", "partial 999999999 1000000000", NoScoring, 5,
     "partial credit, points 999999999 of 1000000000: no options\n", ""},
    {"partial credit given as a code", "code 9", NoScoring, 5, "partial credit, points 3: no options\n", ""},
    {"scoring_checker off", "partial 2 5", {"EJUDGE_SCORING_CHECKER=0", "EJUDGE_MAX_SCORE=10"}, 5,
     "partial credit, points 2 of 5: no options\n", ""},
    {"the native failure code is a failure here too", "fail", NoScoring, 6, "checker failure: no options\n", ""},
    {"the invalid code 4", "code 4", NoScoring, 6, "checker failure: invalid verdict code 4\n", ""},
    {"wrong answer", "wrong", NoScoring, 5, "wrong answer: no options\n", ""},
    {"presentation error", "presentation", NoScoring, 4, "presentation error: no options\n", ""},
    {"points beyond their maximum", "partial 6 5", NoScoring, 6, "checker failure: invalid points 6 / 5\n", ""},
    // With scoring_checker = 1: the points scaled to the test's score,
    // rounded down.
    {"scored: accepted", "ok", Scoring, 0, "accepted: no options\n", "10\n"},
    {"scored: partial credit", "partial 2 5", Scoring, 5, "partial credit, points 2 of 5: no options\n", "4\n"},
    {"scored: rounded down", "partial 2 3", Scoring, 5, "partial credit, points 2 of 3: no options\n", "6\n"},
    {"scored: no points", "partial 0 5", Scoring, 5, "partial credit, points 0 of 5: no options\n", "0\n"},
    {"scored: every point", "partial 5 5", Scoring, 0, "partial credit, points 5 of 5: no options\n", "10\n"},
    {"scored: short of a billion points is short of the full score", "partial 999999999 1000000000", Scoring, 5,
     "partial credit, points 999999999 of 1000000000: no options\n", "9\n"},
    {"scored: a billion of a billion", "partial 1000000000 1000000000", Scoring, 0,
     "partial credit, points 1000000000 of 1000000000: no options\n", "10\n"},
    {"scored: a large test score", "partial 2147483646 2147483647",
     {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=2147483647"}, 5,
     "partial credit, points 2147483646 of 2147483647: no options\n", "2147483646\n"},
    {"scored: a test worth nothing", "ok", {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=0"}, 0,
     "accepted: no options\n", "0\n"},
    {"scored: wrong answer", "wrong", Scoring, 5, "wrong answer: no options\n", "0\n"},
    {"scored: presentation error", "presentation", Scoring, 4, "presentation error: no options\n", ""},
    {"scored: failure", "fail", Scoring, 6, "checker failure: no options\n", ""},
    {"scored: a code without a maximum", "code 9", Scoring, 6,
     "partial credit, points 3: no options\n"
     "checker failure: partial credit without a maximum: finishPartialCredit gives one\n",
     ""},
    // The team message on a line of its own after the verdict line, made safe.
    {"a team message", "message close|but no\x1b\nwrong", NoScoring, 5,
     "wrong answer: no options\nmessage to the contestant: close\\x0Abut no\\x1B\n", ""},
    {"scored: a team message", "message half\npartial 1 2", Scoring, 5,
     "partial credit, points 1 of 2: no options\nmessage to the contestant: half\n", "5\n"},
    {"a team message is not a failure's", "message a\nfail", NoScoring, 6, "checker failure: no options\n", ""},
};

TEST(Ejudge, VerdictProbe) {
    for (const EjudgeProbe& c : EjudgeProbes) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        // ejudge hands over no options: what follows the names is not one.
        ProgramRun r = runEjudge("verdict-probe-ejudge", dir, c.output, "", {"loud"}, c.settings);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.console, lines(c.text));
        EXPECT_EQ(r.output, lines(c.score));
    }
}

// A test score that is missing or not a whole number is a failure, not a
// guess; so is a score that cannot be written.
TEST(Ejudge, BrokenScoringSettings) {
    const std::string Failed = "checker failure: EJUDGE_MAX_SCORE is missing or not a whole number from 0 to 2147483647\n";
    struct Case {
        const char* edge;
        std::vector<std::string> settings;
        const char* outputFile;
        std::string error;
    } cases[] = {
        {"no test score", {"EJUDGE_SCORING_CHECKER=1"}, "", Failed},
        {"an empty test score", {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE="}, "", Failed},
        {"a negative test score", {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=-1"}, "", Failed},
        {"a test score with a blank", {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=10 "}, "", Failed},
        {"a test score past 2^31 - 1", {"EJUDGE_SCORING_CHECKER=1", "EJUDGE_MAX_SCORE=2147483648"}, "", Failed},
        {"a lost score", Scoring, "/dev/full",
         "checker failure: cannot write the score to standard output\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runEjudge("checker-ejudge", dir, "5\n", "5\n", {}, c.settings, c.outputFile);
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_EQ(r.console, lines("accepted\n" + c.error));
        EXPECT_EQ(r.output, "");
    }
}

// ---------------------------------------------------------------------------
// Every judge's program from a problem folder whose path holds blanks: each
// argument is one name, as the system gives it.

TEST(Arguments, NamesWithBlanksOnEveryJudge) {
    struct Case {
        const char* edge;
        std::string program;
        std::vector<std::string> arguments;  // in the problem folder
        std::vector<std::pair<std::string, std::string>> files;
        Input input;  // the team output on standard input (ICPC)
        int exitCode;
        std::string output;
        std::string error;
        std::string feedback;  // ICPC: judgemessage.txt
    } cases[] = {
        {"ICPC, a feedback dir with a blank", "checker-icpc", {"data/1 a.in", "data/1 a.ans", "fb dir/"},
         {{"data/1 a.in", "1 2\n"}, {"data/1 a.ans", "5\n"}}, Input::File, 43, "", "", "wrong answer\n"},
        {"ICPC, an empty argument after the names", "checker-icpc", {"data/1 a.in", "data/1 a.ans", "fb dir/", ""},
         {{"data/1 a.in", "1 2\n"}, {"data/1 a.ans", "5\n"}}, Input::File, 43, "", "", "wrong answer\n"},
        {"CMS", "checker-cms", {"in put.txt", "correct output.txt", "user output.txt"},
         {{"in put.txt", "1 2\n"}, {"correct output.txt", "5\n"}, {"user output.txt", "6\n"}}, Input::None, 0,
         "0.0\n", "translate:wrong\n", ""},
        {"ejudge", "checker-ejudge", {"0 01.dat", "out put", "0 01.ans"},
         {{"0 01.dat", "1 2\n"}, {"out put", "6\n"}, {"0 01.ans", "5\n"}}, Input::None, 5, "", "wrong answer\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        const std::string problem = dir.file("my problem");
        std::filesystem::create_directories(problem + "/data");
        std::filesystem::create_directories(problem + "/fb dir");
        for (const auto& [name, bytes] : c.files) writeFileBytes(problem + "/" + name, bytes);
        Call call{c.program, {}, problem, c.input, "6\n"};
        for (const std::string& a : c.arguments) call.arguments.push_back(a.empty() ? a : problem + "/" + a);
        ProgramRun r = run(call);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.console, c.error);
        if (!c.feedback.empty()) {
            EXPECT_EQ(feedbackIn(problem + "/fb dir"), message(c.feedback));
        }
        for (const auto& [name, bytes] : c.files) EXPECT_EQ(readFileBytes(problem + "/" + name), bytes) << name;
    }
}

// ---------------------------------------------------------------------------
// A jury file that is there but does not open: a failure that says why, on
// every judge; the native program keeps its own text.

TEST(JuryFiles, ThatDoNotOpenSayWhy) {
    enum class Answer { Unreadable, ReadOnly, Folder };
    struct Case {
        const char* edge;
        std::string program;
        std::vector<std::string> arguments;  // in the test's folder; the answer is "answer"
        Input input;
        Answer answer;
        int exitCode;
        std::string error;     // standard error, {answer} the answer's path
        std::string feedback;  // ICPC: judgemessage.txt and judgeerror.txt
    } cases[] = {
        {"ICPC, an answer that may not be read", "checker-icpc", {"input", "answer", "feedback/"}, Input::File,
         Answer::Unreadable, 1, "", "checker failure: cannot open file {answer}: permission denied\n"},
        {"ICPC, a folder for the answer", "checker-icpc", {"input", "answer", "feedback/"}, Input::File,
         Answer::Folder, 1, "", "checker failure: cannot open file {answer}: is a directory\n"},
        {"CMS, an answer that may not be read", "checker-cms", {"input", "answer", "output"}, Input::None,
         Answer::Unreadable, 1, "checker failure: cannot open file {answer}: permission denied\n", ""},
        {"ejudge, an answer that may not be read", "checker-ejudge", {"input", "output", "answer"}, Input::None,
         Answer::Unreadable, 6, "checker failure: cannot open file {answer}: permission denied\n", ""},
        {"ejudge, a folder for the answer", "checker-ejudge", {"input", "output", "answer"}, Input::None,
         Answer::Folder, 6, "checker failure: cannot open file {answer}: is a directory\n", ""},
        {"native: its read-and-write rule and its text", "checker", {"input", "output", "answer"}, Input::None,
         Answer::ReadOnly, 5, "ОШИБКА Ошибка открытия файла {answer} \r\n", ""},
        {"native: an answer that may not be read is one at its end", "checker", {"input", "output", "answer"},
         Input::None, Answer::Unreadable, 5,
         "ОШИБКА Неожиданный конец файла, ожидалось вещественное число ({answer}) \r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        openToOthers(dir.path());
        // Files that the native program's rule lets through as well.
        for (const char* name : {"input", "output"}) {
            writeFileBytes(dir.file(name), "5\n");
            chmod(dir.file(name).c_str(), 0666);
        }
        std::filesystem::create_directory(dir.file("feedback"));
        if (isRoot()) chown(dir.file("feedback").c_str(), Nobody, Nobody);
        // Mode 600 of another user (the test's own user, root, for nobody);
        // not being root, the test denies itself.
        if (c.answer == Answer::Folder) {
            std::filesystem::create_directory(dir.file("answer"));
        } else {
            writeFileBytes(dir.file("answer"), "5\n");
            chmod(dir.file("answer").c_str(), c.answer == Answer::ReadOnly ? 0444 : isRoot() ? 0600 : 0000);
        }
        Call call{c.program, {}, dir.path(), c.input, "5\n"};
        for (const std::string& a : c.arguments) call.arguments.push_back(dir.file(a));
        call.unprivileged = true;
        ProgramRun r = run(call);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.console, withAnswer(c.error, dir.file("answer")));
        EXPECT_EQ(r.output, "");
        if (!c.feedback.empty()) {
            EXPECT_EQ(feedbackIn(dir.file("feedback")), failure(withAnswer(c.feedback, dir.file("answer"))));
        }
    }
}

// ---------------------------------------------------------------------------
// The native program of the same body: options before the file names.

TEST(Native, OptionsComeBeforeTheFiles) {
    TempDir dir;
    writeFileBytes(dir.file("out.txt"), "ok\n");
    ProgramRun r = run({"verdict-probe", {"loud", "echo", "hi", "in.txt", "out.txt", "ans.txt"}, dir.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.console, "ok loud echo=hi \r\n");
}

// The native protocol has no text for the contestant: a team message
// changes no byte of the console or the result file.
TEST(Native, TeamMessageNotShown) {
    for (const char* verdict : {"ok", "wrong", "partial 2 5"}) {
        SCOPED_TRACE(verdict);
        std::string shown[2][2];  // [with the message][with a result file]: the console, then the file
        for (int withMessage = 0; withMessage < 2; ++withMessage) {
            for (int withFile = 0; withFile < 2; ++withFile) {
                TempDir dir;
                writeFileBytes(dir.file("out.txt"), std::string(withMessage ? "message secret\n" : "") + verdict);
                std::vector<std::string> arguments{"in.txt", "out.txt", "ans.txt"};
                if (withFile) arguments.push_back("result.txt");
                ProgramRun r = run({"verdict-probe", arguments, dir.path()});
                shown[withMessage][withFile] = std::to_string(r.exitCode) + r.console + readFileBytes(dir.file("result.txt"));
            }
        }
        EXPECT_EQ(shown[1][0], shown[0][0]);
        EXPECT_EQ(shown[1][1], shown[0][1]);
    }
}

// More options than any fixed table would hold: the file names after them
// are still found. The checker without options refuses a long command line
// as any other wrong count.
TEST(Native, ManyArguments) {
    TempDir dir;
    writeFileBytes(dir.file("out.txt"), "ok\n");
    std::vector<std::string> arguments(3000, "loud");
    arguments.insert(arguments.end(), {"echo", "hi", "in.txt", "out.txt", "ans.txt"});
    ProgramRun r = run({"verdict-probe", arguments, dir.path()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.console.rfind("ok loud loud ", 0), 0u) << r.console;

    arguments.assign(3000, "in.txt");
    ProgramRun refused = run({"checker", arguments, dir.path()});
    EXPECT_EQ(refused.exitCode, 5);
}

// ---------------------------------------------------------------------------
// compare on every judge: the same verdicts, where each judge reads them.

// What a judge sees of one compare verdict.
enum class Outcome { Accepted, Wrong, Format, Failure };

// The jury's answer as a file with the case's bytes, no file, or a folder.
enum class AnswerFile { Written, Missing, Folder };

struct CompareCase {
    const char* edge;
    std::string team;
    std::string answer;
    bool tolerance;  // float_tolerance 1e-6, by the judge's arguments or built in
    Outcome outcome;
    AnswerFile answerFile = AnswerFile::Written;
    std::string shown = "";        // in the judge's text (the judge message, else standard error), when set
    std::string nativeShown = "";  // in the native program's, when it differs from shown
};

// A float of 2^20 digits, 1.11...1, and the same times 1 + 1e-6 exactly,
// whose last 6 of 2^20 + 6 digits are more than compare holds: at the
// relative tolerance's bound, which the digits held cannot tell from just
// past it.
const std::string MebibyteAnswer = "1." + std::string((1 << 20) - 1, '1');
const std::string MebibyteAtTheBound =
    "1." + std::string(5, '1') + std::string((1 << 20) - 6, '2') + std::string(6, '1');

// A token after the last one matched that begins two bytes before a read
// of 128 KiB ends.
const std::string AcrossTheEdge = "a" + std::string(128 * 1024 - 3, ' ') + "xyz0123456789abcdefghijklmnop\n";

const CompareCase CompareCases[] = {
    {"the same tokens", "yes 42\n", "YES  42", false, Outcome::Accepted},
    {"a token differs", "yes 41\n", "yes 42\n", false, Outcome::Wrong},
    {"fewer team tokens", "yes\n", "yes 42\n", false, Outcome::Format},
    {"trailing team output", "yes 42 43\n", "yes 42\n", false, Outcome::Format},
    {"within the tolerance", "1.0000005 2\n", "1 2.000000002\n", true, Outcome::Accepted},
    {"outside the tolerance", "1.1\n", "1\n", true, Outcome::Wrong},
    {"a word where a float is due", "one\n", "1\n", true, Outcome::Format},
    // Bytes of the output are escaped once: by the judge texts' rule on a
    // judge, to printable ASCII in the native program.
    {"a backslash", "a\\b\n", "a/b\n", false, Outcome::Wrong, AnswerFile::Written,
     R"(line 1 (answer line 1): expected "a/b", got "a\\b")"},
    {"a UTF-8 letter", "\xc3\xa9\n", "e\n", false, Outcome::Wrong, AnswerFile::Written, "got \"\xc3\xa9\"",
     R"(got "\xC3\xA9")"},
    {"a control byte", "a\x01" "b\n", "ab\n", false, Outcome::Wrong, AnswerFile::Written, R"(got "a\x01b")"},
    {"a right-to-left override", "\xe2\x80\xae" "ab\n", "ab\n", false, Outcome::Wrong, AnswerFile::Written,
     R"(got "\xE2\x80\xAEab")"},
    // A byte 26 is a token byte like any other.
    {"a byte 26 inside a token", "42\x1aGARBAGE\n", "42\n", false, Outcome::Wrong, AnswerFile::Written,
     R"(got "42\x1AGARBAGE")"},
    // Without its answer an empty output must not pass.
    {"a missing answer file", "", "", false, Outcome::Failure, AnswerFile::Missing},
    {"a folder for the answer file", "", "", false, Outcome::Failure, AnswerFile::Folder},
    // Exponents past 10^18 by the number's value, not the written exponent.
    {"a written exponent past 10^18", "0.1e1000000000000000001\n", "1e1000000000000000000\n", true,
     Outcome::Accepted},
    // Shown whole, though it begins in one read and ends in the next.
    {"a trailing token across the read buffer's edge", AcrossTheEdge, "a\n", false, Outcome::Format,
     AnswerFile::Written, R"(trailing output at line 1 after 1 tokens: "xyz0123456789abcdefghijk"...)"},
    {"a float past the digits held, at the bound", MebibyteAtTheBound + "\n", MebibyteAnswer + "\n", true,
     Outcome::Format, AnswerFile::Written, "a float of more than 1048576 significant digits, too many to decide"},
};

// The case's answer for the runners: its bytes, or no file, where a folder
// may be made in its place.
const char* answerOf(const CompareCase& c, const std::string& path) {
    if (c.answerFile == AnswerFile::Written) return c.answer.c_str();
    if (c.answerFile == AnswerFile::Folder) std::filesystem::create_directories(path);
    return Missing;
}

// What the case shows of the output's bytes in a judge's text.
void expectShown(const CompareCase& c, const std::string& text, bool native = false) {
    const std::string& shown = native && !c.nativeShown.empty() ? c.nativeShown : c.shown;
    if (!shown.empty()) {
        EXPECT_NE(text.find(shown), std::string::npos) << text;
    }
}

// The exit code each judge's program gives an outcome.
int compareExitCode(const std::string& protocol, Outcome outcome) {
    int index = static_cast<int>(outcome);
    if (protocol == "icpc") return std::vector<int>{42, 43, 43, 1}[index];
    if (protocol == "ejudge") return std::vector<int>{0, 5, 4, 6}[index];
    if (protocol == "cms") return outcome == Outcome::Failure ? 1 : 0;
    return std::vector<int>{0, 1, 2, 5}[index];
}

// One test per judge, so that a stage runs those of its own judges alone.
TEST(Compare, Native) {
    for (const CompareCase& c : CompareCases) {
        SCOPED_TRACE(c.edge);
        // The options before the file names.
        TempDir dir;
        writeFileBytes(dir.file("out.txt"), c.team);
        if (const char* answer = answerOf(c, dir.file("ans.txt")); answer != Missing) {
            writeFileBytes(dir.file("ans.txt"), answer);
        }
        Call call{"compare", {}, dir.path()};
        if (c.tolerance) call.arguments = {"float_tolerance", "1e-6"};
        for (const char* name : {"in.txt", "out.txt", "ans.txt"}) call.arguments.push_back(name);
        ProgramRun r = run(call);
        EXPECT_EQ(r.exitCode, compareExitCode("native", c.outcome)) << r.console;
        expectShown(c, r.console, true);
    }
}

TEST(Compare, Icpc) {
    for (const CompareCase& c : CompareCases) {
        for (Input input : {Input::File, Input::Pipe}) {
            SCOPED_TRACE(std::string(c.edge) + (input == Input::File ? ", from a file" : ", through a pipe"));
            // The options after the files, with the empty arguments DOMjudge makes.
            TempDir dir;
            std::vector<std::string> flags{""};
            if (c.tolerance) flags.insert(flags.end(), {"float_tolerance", "1e-6"});
            flags.push_back("");
            IcpcRun r =
                runIcpc("compare-icpc", dir, c.team, answerOf(c, dir.file("data/secret/1.ans")), flags, input);
            // A failure's line in judgeerror.txt, every other verdict's in the judge message.
            auto messageFile = r.feedback.find(c.outcome == Outcome::Failure ? "judgeerror.txt" : "judgemessage.txt");
            std::string message = messageFile == r.feedback.end() ? "" : messageFile->second;
            EXPECT_EQ(r.run.exitCode, compareExitCode("icpc", c.outcome)) << message;
            expectShown(c, message);
            EXPECT_EQ(r.run.output, "");
            // An accept writes no judge message, as the default validator;
            // a failure judgeerror.txt alone.
            std::vector<std::string> written;
            for (const auto& [name, text] : r.feedback) written.push_back(name);
            std::vector<std::string> expected;
            if (c.outcome == Outcome::Failure) expected = {"judgeerror.txt"};
            if (c.outcome != Outcome::Accepted && c.outcome != Outcome::Failure) expected = {"judgemessage.txt"};
            EXPECT_EQ(written, expected);
        }
    }
}

// CMS and ejudge pass no options: these programs have none built in.
TEST(Compare, Cms) {
    for (const CompareCase& c : CompareCases) {
        if (c.tolerance) continue;
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runCms("compare-cms", dir, c.team.c_str(), answerOf(c, dir.file("correct_output.txt")));
        EXPECT_EQ(r.exitCode, compareExitCode("cms", c.outcome));
        if (c.outcome != Outcome::Failure) {
            EXPECT_EQ(r.output, lines(c.outcome == Outcome::Accepted ? "1.0\n" : "0.0\n"));
        }
        expectShown(c, r.console);
    }
}

TEST(Compare, Ejudge) {
    for (const CompareCase& c : CompareCases) {
        if (c.tolerance) continue;
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runEjudge("compare-ejudge", dir, c.team.c_str(), answerOf(c, dir.file("001.ans")));
        EXPECT_EQ(r.exitCode, compareExitCode("ejudge", c.outcome)) << r.console;
        expectShown(c, r.console);
    }
}

// The tolerance from ejudge's environment, as ejudge's own checkers take it
// (the problem's checker_env): EPS, and ABSOLUTE for an absolute one only.
TEST(Compare, EjudgeEnvironment) {
    for (const CompareCase& c : CompareCases) {
        if (!c.tolerance) continue;  // float_tolerance 1e-6
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r =
            runEjudge("compare-ejudge", dir, c.team.c_str(), answerOf(c, dir.file("001.ans")), {}, {"EPS=1e-6"});
        EXPECT_EQ(r.exitCode, compareExitCode("ejudge", c.outcome)) << r.console;
        expectShown(c, r.console);
    }
    struct Case {
        const char* edge;
        std::vector<std::string> settings;
        int exitCode;
        const char* named;  // a part of the text on standard error
    } cases[] = {
        {"EPS alone: relatively within", {"EPS=1e-6"}, 0, "accepted"},
        {"EPS and ABSOLUTE: absolutely too far", {"EPS=1e-6", "ABSOLUTE=1"}, 5, "absolute tolerance 1e-6"},
        {"an EPS as large as the difference", {"EPS=5e-4", "ABSOLUTE=1"}, 0, "accepted"},
        {"no EPS: the tokens must match", {}, 5, "expected \"1000\""},
        {"an EPS that is no float", {"EPS=1e-6x"}, 6, "EPS"},
        {"a negative EPS", {"EPS=-1"}, 6, "EPS"},
        {"ABSOLUTE without EPS", {"ABSOLUTE=1"}, 6, "EPS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runEjudge("compare-ejudge", dir, "1000.0005\n", "1000\n", {}, c.settings);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.console;
        EXPECT_NE(r.console.find(c.named), std::string::npos) << r.console;
    }
    // Not run by ejudge (no EJUDGE=1): EPS is no option of the program.
    TempDir dir;
    writeFileBytes(dir.file("001.dat"), "");
    writeFileBytes(dir.file("output"), "1000.0005\n");
    writeFileBytes(dir.file("001.ans"), "1000\n");
    Call call{"compare-ejudge", {"001.dat", "output", "001.ans"}, dir.path()};
    call.environment = {"EPS=1e-6"};
    EXPECT_EQ(run(call).exitCode, 5);
}

// A jury answer that is not there is a failure on every judge, even
// against an empty team output that would match an empty answer.
TEST(Compare, MissingAnswerOnTheJudges) {
    TempDir icpcDir;
    IcpcRun icpc = runIcpc("compare-icpc", icpcDir, "", Missing, {}, Input::File);
    EXPECT_EQ(icpc.run.exitCode, 1);
    EXPECT_EQ(icpc.feedback, failure("checker failure: missing file " + icpcDir.file("data/secret/1.ans") + "\n"));
    TempDir cmsDir;
    ProgramRun cms = runCms("compare-cms", cmsDir, "", Missing);
    EXPECT_EQ(cms.exitCode, 1);
    EXPECT_EQ(cms.output, "");
    EXPECT_EQ(cms.console, lines("checker failure: missing file correct_output.txt\n"));
    TempDir ejudgeDir;
    ProgramRun ejudge = runEjudge("compare-ejudge", ejudgeDir, "", Missing);
    EXPECT_EQ(ejudge.exitCode, 6);
    EXPECT_EQ(ejudge.console, lines("checker failure: missing file 001.ans\n"));
}

TEST(Compare, WrongOptionsAreFailures) {
    struct WrongOptions {
        std::vector<std::string> flags;
        const char* named;  // what the judge message must name
    } cases[] = {
        {{"float_tolerance"}, "float_tolerance"},                   // no value
        {{"float_tolerance", "-1"}, "float_tolerance"},             // a negative value
        {{"float_tolerance", "0x1p3"}, "float_tolerance"},          // not a float by the grammar
        {{"bogus_flag"}, "bogus_flag"},                             // unknown
        {{"float_absolute_tolerance", "1", "float_tolerance", "1"}, "float_tolerance"},
        {{"float_relative_tolerance", "1", "float_relative_tolerance", "2"}, "float_relative_tolerance"},
    };
    for (const WrongOptions& c : cases) {
        SCOPED_TRACE(c.flags[0]);
        TempDir dir;
        IcpcRun r = runIcpc("compare-icpc", dir, "1\n", "1\n", c.flags, Input::File);
        EXPECT_EQ(r.run.exitCode, 1);
        std::string message = r.feedback["judgeerror.txt"];
        EXPECT_EQ(message.rfind("checker failure: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_EQ(r.feedback.count("judgemessage.txt"), 0u);
    }
}

// A program whose options were built in (COMPARE_OPTIONS), as for a judge
// that passes none; made from the one-file sources where they are built.
TEST(Compare, BuiltInOptions) {
    if (environment("CHECKER_COMPARE_BUILT_IN").empty()) GTEST_SKIP() << "no program with built-in options here";
    for (const CompareCase& c : CompareCases) {
        if (!c.tolerance) continue;
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun cms = runCms("compare-cms-tolerant", dir, c.team.c_str(), answerOf(c, dir.file("correct_output.txt")));
        EXPECT_EQ(cms.exitCode, compareExitCode("cms", c.outcome));
        EXPECT_EQ(cms.output, lines(c.outcome == Outcome::Accepted ? "1.0\n" : "0.0\n"));
        expectShown(c, cms.console);
        TempDir ejudgeDir;
        ProgramRun ejudge = runEjudge("compare-ejudge-tolerant", ejudgeDir, c.team.c_str(), answerOf(c, ejudgeDir.file("001.ans")));
        EXPECT_EQ(ejudge.exitCode, compareExitCode("ejudge", c.outcome)) << ejudge.console;
        expectShown(c, ejudge.console);
    }
    // A tolerance built in and another from the environment: which one the
    // setter meant is not known.
    TempDir dir;
    ProgramRun twice = runEjudge("compare-ejudge-tolerant", dir, "1\n", "1\n", {}, {"EPS=1e-6"});
    EXPECT_EQ(twice.exitCode, 6);
    EXPECT_NE(twice.console.find("a tolerance is given twice by \"EPS\""), std::string::npos) << twice.console;
}

}  // namespace

// ---------------------------------------------------------------------------
// Numbers of any length: on the judges readReal and readInteger take a token
// of any length and decide it by its exact value; the native programs keep
// tokens of at most 255 bytes.

namespace {

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

// 1 + (2m + 1) * 2^-64 with m = 9223372036854, exactly: halfway between
// the last real that lies within the checker's tolerance of 1 (m * 2^-63
// above it) and the first beyond; m is even, so the point itself rounds
// down to the one within.
const std::string ToleranceHalfway = "1.0000009999999999999700968367211117993065272457897663116455078125";

struct LongNumberCase {
    const char* edge;
    const char* program;  // "verdict-probe" or "checker"; the judge's suffix is added
    std::string output;
    std::string answer;
    Outcome judges;
    std::string judgesText;  // a part of the judge's text; "" for none
    Outcome native;
    std::string nativeText;
};

const std::string NativeTooLong = "Слишком длинная строка во входном файле";

const LongNumberCase LongNumberCases[] = {
    {"a real of 300 digits", "verdict-probe", "real 1." + repeated('0', 300) + "1\n", "", Outcome::Accepted,
     "accepted: 1\n", Outcome::Format, NativeTooLong},
    {"a real of 300 digits past the read buffer", "verdict-probe",
     "real" + LongBlanks + "0." + repeated('1', 300) + "\n", "", Outcome::Accepted,
     "accepted: 0.11111111111111111111\n", Outcome::Format, NativeTooLong},
    {"a malformed real of 300 digits", "verdict-probe", "real 1." + repeated('0', 300) + "x\n", "", Outcome::Format,
     "found \"1.0000000000000000000000...\" instead of a real number", Outcome::Format, NativeTooLong},
    {"10^5 leading zeros", "verdict-probe", "integer 1 10 " + repeated('0', 100000) + "7\n", "", Outcome::Accepted,
     "accepted: 7\n", Outcome::Format, NativeTooLong},
    {"a negative integer with 300 leading zeros", "verdict-probe", "integer -5 5 -" + repeated('0', 300) + "5\n", "",
     Outcome::Accepted, "accepted: -5\n", Outcome::Format, NativeTooLong},
    {"an integer of 10^5 digits", "verdict-probe", "integer 1 10 " + repeated('9', 100000) + "\n", "",
     Outcome::Format, "number 999999999999999999999999... is outside the range from 1 to 10", Outcome::Format,
     NativeTooLong},
    {"an integer beyond 64 bits in 30 digits", "verdict-probe", "integer 1 10 " + repeated('9', 30) + "\n", "",
     Outcome::Format, "number " + repeated('9', 30) + " is outside the range from 1 to 10", Outcome::Format,
     "Вместо \"" + repeated('9', 30) + "\" ожидалось целое число"},
    {"an integer of 10^5 digits with a letter", "verdict-probe", "integer 1 10 " + repeated('1', 100000) + "x\n", "",
     Outcome::Format, "found \"111111111111111111111111...\" instead of an integer", Outcome::Format,
     NativeTooLong},
    {"300 digits at the tolerance's halfway point: within", "checker",
     ToleranceHalfway + repeated('0', 240) + "\n", "1\n", Outcome::Accepted, "", Outcome::Format, NativeTooLong},
    {"300 digits just above the halfway point: too far", "checker",
     ToleranceHalfway + repeated('0', 239) + "1\n", "1\n", Outcome::Wrong, "wrong", Outcome::Format,
     NativeTooLong},
    {"300 digits just below the halfway point: within", "checker",
     ToleranceHalfway.substr(0, ToleranceHalfway.size() - 1) + "4" + repeated('9', 240) + "\n", "1\n",
     Outcome::Accepted, "", Outcome::Format, NativeTooLong},
    {"a jury answer of 300 digits", "checker", "1\n", "1." + repeated('0', 300) + "\n", Outcome::Accepted, "",
     Outcome::Failure, NativeTooLong},
};

// The verdict's texts where the judge reads them: the ICPC judge message and
// judgeerror.txt (the team's output from a file, or through a pipe, which is
// never mapped),
// CMS's standard output and error, ejudge's standard error, the native
// console (standard error).
ProgramRun runLongNumberCase(const std::string& protocol, const LongNumberCase& c, const TempDir& dir) {
    std::string program = std::string(c.program) + (protocol == "native" ? "" : "-" + protocol);
    if (protocol == "icpc" || protocol == "icpc-pipe") {
        program = std::string(c.program) + "-icpc";
        Input input = protocol == "icpc" ? Input::File : Input::Pipe;
        IcpcRun r = runIcpc(program, dir, c.output, c.answer.c_str(), {}, input);
        r.run.console += r.feedback["judgemessage.txt"] + r.feedback["judgeerror.txt"];
        return r.run;
    }
    if (protocol == "cms") {
        ProgramRun r = runCms(program, dir, c.output.c_str(), c.answer.c_str());
        r.console = r.output + r.console;
        return r;
    }
    if (protocol == "ejudge") return runEjudge(program, dir, c.output.c_str(), c.answer.c_str());
    writeFileBytes(dir.file("in.txt"), "1 2\n");
    writeFileBytes(dir.file("out.txt"), c.output);
    writeFileBytes(dir.file("ans.txt"), c.answer);
    return run({program, {"in.txt", "out.txt", "ans.txt"}, dir.path()});
}

void expectLongNumbers(const std::string& protocol) {
    bool native = protocol == "native";
    for (const LongNumberCase& c : LongNumberCases) {
        SCOPED_TRACE(c.edge);
        TempDir dir;
        ProgramRun r = runLongNumberCase(protocol, c, dir);
        Outcome outcome = native ? c.native : c.judges;
        EXPECT_EQ(r.exitCode, compareExitCode(protocol == "icpc-pipe" ? "icpc" : protocol, outcome)) << r.console;
        if (protocol == "cms" && outcome != Outcome::Failure) {
            EXPECT_EQ(r.console.substr(0, 4), outcome == Outcome::Accepted ? "1.0\n" : "0.0\n") << r.console;
        }
        const std::string& text = native ? c.nativeText : c.judgesText;
        EXPECT_NE(r.console.find(text), std::string::npos) << r.console;
    }
}

}  // namespace

TEST(LongNumbers, Native) { expectLongNumbers("native"); }
TEST(LongNumbers, Icpc) {
    expectLongNumbers("icpc");
    expectLongNumbers("icpc-pipe");
}
TEST(LongNumbers, Cms) { expectLongNumbers("cms"); }
TEST(LongNumbers, Ejudge) { expectLongNumbers("ejudge"); }
