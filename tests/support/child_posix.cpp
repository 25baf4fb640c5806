#include "support/child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/platform.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

void drain(int readEnd[2], std::string* into[2]) {
    pollfd fds[2] = {{readEnd[0], POLLIN, 0}, {readEnd[1], POLLIN, 0}};
    int open = 2;
    char chunk[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                into[i]->append(chunk, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ChildResult runInChild(const std::vector<std::string>& argv, const std::function<void()>& body,
                       bool onTerminal) {
    int errPipe[2], outPipe[2];
    int errChild = -1, errParent = -1;
    if (onTerminal) {
        errParent = posix_openpt(O_RDWR | O_NOCTTY);
        if (errParent < 0 || grantpt(errParent) != 0 || unlockpt(errParent) != 0) std::abort();
        errChild = open(ptsname(errParent), O_RDWR | O_NOCTTY);
        termios mode{};
        tcgetattr(errChild, &mode);
        cfmakeraw(&mode);
        tcsetattr(errChild, TCSANOW, &mode);
    } else {
        if (pipe(errPipe) != 0) std::abort();
        errParent = errPipe[0];
        errChild = errPipe[1];
    }
    if (pipe(outPipe) != 0) std::abort();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(errChild, 2);
        dup2(outPipe[1], 1);
        close(errChild);
        close(errParent);
        close(outPipe[0]);
        close(outPipe[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        platform::initialise(static_cast<int>(argv.size()), args.data());
        body();
        _exit(100);
    }
    close(outPipe[1]);
    ChildResult result;
    if (onTerminal) {
        // A terminal may drop what is still unread once its last other end
        // has closed, so the parent keeps the child's end open until the
        // child has gone (its few lines fit in the terminal's buffer), then
        // takes what is there without waiting.
        std::string ignored;
        std::string* into[2] = {&result.output, &ignored};
        int ends[2] = {outPipe[0], open("/dev/null", O_RDONLY)};
        drain(ends, into);
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        fcntl(errParent, F_SETFL, fcntl(errParent, F_GETFL) | O_NONBLOCK);
        char chunk[65536];
        for (ssize_t n; (n = read(errParent, chunk, sizeof chunk)) > 0;)
            result.console.append(chunk, static_cast<std::size_t>(n));
        close(errParent);
        close(errChild);
        return result;
    }
    close(errChild);
    int ends[2] = {errParent, outPipe[0]};
    std::string* into[2] = {&result.console, &result.output};
    drain(ends, into);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return result;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
    char pattern[] = "/tmp/checker-test-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
