// Runs a piece of code in a child process, since the library's way out ends
// the process, and collects what the child left behind.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1;      // the exit status, or 1000 + signal number when killed
    std::string console;    // every byte written to standard error
    std::string output;     // every byte written to standard output
};

// Forks; in the child, standard error and standard output go to pipes (or
// standard error to a terminal when onTerminal is set, which is put in raw
// mode first), platform::initialise runs with argv (a program name first),
// then body. A body that returns ends the child with exit code 100.
ChildResult runInChild(const std::vector<std::string>& argv, const std::function<void()>& body,
                       bool onTerminal = false);

// Reads a whole file; "<missing>" when it does not exist.
std::string readFileBytes(const std::string& path);

// Writes bytes to a file, replacing it.
void writeFileBytes(const std::string& path, const std::string& bytes);

// A fresh empty directory for one test, removed with everything in it when
// the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
