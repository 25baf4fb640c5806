// File and process helpers for the Windows-only tests.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>

#include "platform/windows_text.h"
#include "support/child.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

// The UTF-16 form of a code page 866 name.
inline std::wstring wideOf866(const std::string& bytes) {
    std::wstring w;
    for (unsigned char c : bytes) w += static_cast<wchar_t>(platform::nameUnitOf866(c));
    return w;
}

// Marks a file read-only; false where the mark does not stop writing (Wine
// run by root, which may write any file).
inline bool markReadOnly(const std::wstring& name) {
    if (!SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY)) return false;
    HANDLE probe = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return true;
    CloseHandle(probe);
    return false;
}

// Where the read-only attribute does not hold, a test skips, unless
// CHECKER_NEED_READ_ONLY is set (the stage's unprivileged run), when it fails.
#define SKIP_UNLESS_READ_ONLY(name)                                                                      \
    if (!markReadOnly(name)) {                                                                           \
        if (std::getenv("CHECKER_NEED_READ_ONLY") != nullptr) FAIL() << "the read-only attribute does not hold"; \
        GTEST_SKIP() << "the read-only attribute does not hold here (Wine run by root); "                \
                        "scripts/stage-windows runs this test again as an unprivileged user";            \
    }

// CreateProcessW with inherited handles, the standard streams of start and
// no other flags. Under a loaded Wine a child can die while its process is
// still being set up, before any of its own code has run; CreateProcessW
// then fails with ERROR_INTERNAL_ERROR, and the start is tried again, up to
// five times, a little later each time. Any other failure is returned as it
// came, GetLastError telling which.
BOOL startProcess(const wchar_t* program, std::wstring& commandLine, const wchar_t* directory,
                  STARTUPINFOW& start, PROCESS_INFORMATION& process);

// Reads a started process's standard error and standard output pipes to
// their end, waits for it and takes its exit code; closes the read ends and
// the process's handles. A null process (one that did not start) gives an
// empty result.
ChildResult collectChild(const PROCESS_INFORMATION* process, HANDLE consoleRead, HANDLE outputRead);
