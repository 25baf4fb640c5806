// Start-up and exit of the platform layer on Windows.
#include <windows.h>

#include "platform/platform.h"
#include "platform/windows_parts.h"

namespace platform {

// The command line comes from the system (GetCommandLineW), not from argv,
// which the C runtime has already split by rules of its own.
void initialise(int, char**) {
    // A drive that is not ready fails the file operation instead of asking
    // the user to retry.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    commandLineStart();
    consoleStart();
}

void exitProcess(int code) { ExitProcess(static_cast<UINT>(code & 0xFF)); }

}  // namespace platform
