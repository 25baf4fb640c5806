// Runs a program as a judge does, on real files, and collects what it left
// behind: its exit code and every byte of its standard error and standard
// output. POSIX only.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;    // the exit status, or 1000 + signal number when killed
    std::string console;  // standard error
    std::string output;   // standard output; empty when it went to a file of the caller's
};

// How a run may differ from the plain one.
struct RunSetting {
    std::string standardInput;             // a path from the directory; /dev/null when empty
    std::string outputFile;                // standard output to this file, opened for writing, not captured
    std::vector<std::string> environment;  // NAME=value, added
    std::vector<int> closed;               // standard descriptors closed, as by <&- >&- 2>&-
    std::vector<std::string> prefix;       // words put in front of the whole command (setpriv)
};

// The command that starts program (a path from the current directory) with
// the arguments: the prefix, CHECKER_RUNNER's words (an emulator, when it
// is set), the program's full path and the arguments.
std::vector<std::string> programCommand(const std::string& program, const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& prefix = {});

// Starts program (a path from the current directory) with the arguments in
// directory, standard output and standard error to files (standard output
// to setting.outputFile instead when that is given), and waits; the
// command is programCommand's.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, const RunSetting& setting = {});

// The same with standard input from the file standardInput (a path from
// directory; /dev/null when empty).
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, const std::string& standardInput);
