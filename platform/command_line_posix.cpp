// The command line and names on Linux and other POSIX systems: the
// arguments as the system hands them over in argv, names as their bytes.
#include "platform/platform.h"
#include "platform/posix_parts.h"

#include <string.h>

namespace checklib::internal::platform {

namespace {

int savedArgc = 0;
char** savedArgv = nullptr;

}  // namespace

void commandLineStart(int argc, char** argv) {
    savedArgc = argc;
    savedArgv = argv;
}

Name nameOf(const char* zeroTerminated) {
    Name name;
    name.bytes = zeroTerminated;
    name.length = strlen(zeroTerminated);
    return name;
}

// The system hands the arguments over split already: each argv element is
// one argument as it stands, blanks and all, an empty one included.
int argumentCount() { return savedArgv == nullptr || savedArgc < 1 ? 0 : savedArgc - 1; }

Name argumentAt(int n) {
    if (n < 1 || n >= savedArgc || savedArgv == nullptr || savedArgv[n] == nullptr) return nameOf("");
    Name found = nameOf(savedArgv[n]);
    found.native = savedArgv[n];
    return found;
}

Name programPath() {
    if (savedArgc < 1 || savedArgv == nullptr || savedArgv[0] == nullptr) return nameOf("");
    return nameOf(savedArgv[0]);
}

}  // namespace checklib::internal::platform
