// Runs a program as a judge does, on real files, and collects what it left
// behind: its exit code and every byte of its standard error and standard
// output. POSIX only.
#pragma once

#include <string>
#include <vector>

struct ProgramRun {
    int exitCode = -1;    // the exit status, or 1000 + signal number when killed
    std::string console;  // standard error
    std::string output;   // standard output
};

// Starts program (a path from the current directory) with the arguments in
// directory, standard input from the file standardInput (a path from
// directory; /dev/null when empty) and standard output and standard error
// to files, and waits. CHECKER_RUNNER, when set, is a command put in front
// of the program (an emulator), its words separated by blanks.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, const std::string& standardInput = "");
