#include "support/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "support/child.h"

std::vector<std::string> programCommand(const std::string& program, const std::vector<std::string>& arguments,
                                        const std::vector<std::string>& prefix) {
    std::vector<std::string> command = prefix;
    if (const char* runner = std::getenv("CHECKER_RUNNER")) {
        std::istringstream words(runner);
        for (std::string word; words >> word;) command.push_back(word);
    }
    // The program is named from this process's working directory, the run's
    // is another.
    command.push_back(std::filesystem::absolute(program).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

namespace {

// Whether the runner is Wine: a wineserver that is shutting down, or a
// machine loaded enough, can end a program that is still starting, before
// any of its own code ran, with exit code 1 and no output.
bool underWine() {
    const char* runner = std::getenv("CHECKER_RUNNER");
    return runner != nullptr && std::string_view(runner).find("wine") != std::string_view::npos;
}

ProgramRun runOnce(std::vector<std::string> command, const std::string& directory,
                   const RunSetting& setting) {
    // Files, not pipes: standard output to a file is fully buffered, so what
    // the program leaves unflushed at its end would be lost.
    TempDir capture;
    std::string errPath = capture.file("stderr"), outPath = capture.file("stdout");
    const std::string& input = setting.standardInput;
    pid_t pid = fork();
    if (pid == 0) {
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!setting.outputFile.empty()) {
            close(out);
            out = open(setting.outputFile.c_str(), O_WRONLY);
        }
        if (chdir(directory.c_str()) != 0) _exit(120);
        int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
        if (err < 0 || out < 0 || in < 0) _exit(120);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        for (int fd : {in, out, err}) {
            if (fd > 2) close(fd);
        }
        for (int fd : setting.closed) close(fd);
        for (const std::string& variable : setting.environment) putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv;
        for (std::string& c : command) argv.push_back(c.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    run.console = readFileBytes(errPath);
    run.output = readFileBytes(outPath);
    return run;
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, const RunSetting& setting) {
    std::vector<std::string> command = programCommand(program, arguments, setting.prefix);
    // Under Wine such a run is made again, twice at most. A program of the
    // project that ends with 1 says why on a stream, or in a result file
    // that it makes anew, so a run of its own is never repeated, or only
    // to the same effect.
    ProgramRun run = runOnce(command, directory, setting);
    for (int again = 0; again < 2 && underWine() && run.exitCode == 1 && run.console.empty() &&
                        run.output.empty();
         ++again) {
        run = runOnce(command, directory, setting);
    }
    return run;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& directory, const std::string& standardInput) {
    RunSetting setting;
    setting.standardInput = standardInput;
    return runProgram(program, arguments, directory, setting);
}
