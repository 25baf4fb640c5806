// Start-up and exit of the platform layer on Windows.
#include "platform/windows_system.h"

#include "platform/platform.h"
#include "platform/windows_parts.h"

namespace checklib::internal::platform {

namespace {

// Standard streams that had a handle at start-up, by number. A process
// started without one has none (NULL) or an invalid one; the files it opens
// get handles of their own, so none can take a standard stream's place.
bool standardWasOpen[3] = {true, true, true};

bool hasHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

bool standardStreamWasOpen(int stream) { return stream < 0 || stream > 2 || standardWasOpen[stream]; }

// The command line comes from the system (GetCommandLineW), not from argv,
// which the C runtime has already split by rules of its own.
void initialise(int, char**) {
    // A drive that is not ready fails the file operation instead of asking
    // the user to retry.
    SetErrorMode(SEM_FAILCRITICALERRORS);
    standardWasOpen[StandardInputStream] = hasHandle(STD_INPUT_HANDLE);
    standardWasOpen[StandardOutputStream] = hasHandle(STD_OUTPUT_HANDLE);
    standardWasOpen[StandardErrorStream] = hasHandle(STD_ERROR_HANDLE);
    commandLineStart();
    consoleStart();
}

void exitProcess(int code) { ExitProcess(static_cast<UINT>(code & 0xFF)); }

}  // namespace checklib::internal::platform
