// Start-up and exit of the platform layer on Linux and other POSIX systems.
#include "platform/platform.h"
#include "platform/posix_parts.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace checklib::internal::platform {

namespace {

// Standard streams that were open at start-up, by number.
bool standardWasOpen[3] = {true, true, true};

// A closed standard descriptor would be the first that open returns, so
// that an input file opened later would be read as standard input, or a
// result written to standard output would land in a file: each closed one
// is opened on the null device first. One poll that waits for nothing
// tells all three at once (POLLNVAL marks a closed one); where it fails,
// each is asked on its own.
void openClosedStandardDescriptors() {
    pollfd standard[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    bool asked = poll(standard, 3, 0) >= 0;
    for (int fd = 0; fd <= 2; ++fd) {
        bool closed = asked ? (standard[fd].revents & POLLNVAL) != 0 : fcntl(fd, F_GETFD) == -1 && errno == EBADF;
        if (!closed) continue;
        standardWasOpen[fd] = false;
        int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

}  // namespace

void installHandler(int signal, void (*handler)(int)) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void initialise(int argc, char** argv) {
    openClosedStandardDescriptors();
    commandLineStart(argc, argv);
    consoleStart();
    // A write to a pipe without a reader or past the file-size limit then
    // fails (EPIPE, EFBIG) and is reported like any failed write, instead
    // of killing the process before its verdict is out.
    installHandler(SIGPIPE, SIG_IGN);
    installHandler(SIGXFSZ, SIG_IGN);
}

void exitProcess(int code) { _exit(code & 0xFF); }

bool standardStreamWasOpen(int stream) { return stream < 0 || stream > 2 || standardWasOpen[stream]; }

}  // namespace checklib::internal::platform
