// The test helpers on Windows, which has no fork: runInChild starts the test
// program again with only the current test selected (GTEST_FILTER) and the
// number of the call to run in CHECKER_TEST_CHILD. The child runs the test
// from its beginning; each runInChild before the chosen one returns an empty
// result there, and the chosen one runs its body with standard error and
// standard output on the parent's pipes. So a test that uses runInChild must
// do the same things, in the same order, each time it runs.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/windows_text.h"
#include "support/child.h"
#include "support/windows_files.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

constexpr const wchar_t* ChildVariable = L"CHECKER_TEST_CHILD";

// What the parent tells its child: the call to run, the parent's own
// process and test numbers (so that TempDir names agree), and the pipes.
struct ChildOrder {
    bool isChild = false;
    unsigned long call = 0;
    unsigned long parentProcess = 0;
    unsigned long parentTest = 0;
    unsigned long long console = 0;
    unsigned long long output = 0;
};

const ChildOrder& childOrder() {
    static const ChildOrder order = [] {
        ChildOrder o;
        wchar_t text[256];
        DWORD n = GetEnvironmentVariableW(ChildVariable, text, 256);
        if (n == 0 || n >= 256) return o;
        o.isChild = swscanf(text, L"%lu:%lu:%lu:%llu:%llu", &o.call, &o.parentProcess, &o.parentTest,
                            &o.console, &o.output) == 5;
        return o;
    }();
    return order;
}

std::string currentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) return "";
    return std::string(info->test_suite_name()) + "." + info->name();
}

// Counts, per test, the runInChild calls and the TempDirs made so far; and
// numbers the tests of this process.
struct TestCounters {
    std::string test;
    unsigned long testNumber = 0;
    unsigned long calls = 0;
    unsigned long tempDirs = 0;
};

TestCounters& counters() {
    static TestCounters c;
    std::string now = currentTestName();
    if (now != c.test) {
        c.test = now;
        ++c.testNumber;
        c.calls = 0;
        c.tempDirs = 0;
    }
    return c;
}

// Texts in the tests are code page 866 bytes, as the library's are.
std::wstring wideOf(const std::string& bytes) {
    std::wstring wide;
    for (unsigned char c : bytes) wide += static_cast<wchar_t>(platform::nameUnitOf866(c));
    return wide;
}

std::string bytesOf(const std::wstring& wide) {
    std::string bytes(wide.size(), '\0');
    bytes.resize(platform::codePage866Of(reinterpret_cast<const char16_t*>(wide.data()), wide.size(), bytes.data()));
    return bytes;
}

struct PipeReader {
    HANDLE from;
    std::string* into;
};

DWORD WINAPI readAll(void* argument) {
    PipeReader* reader = static_cast<PipeReader*>(argument);
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(reader->from, chunk, sizeof chunk, &got, nullptr) && got > 0) reader->into->append(chunk, got);
    return 0;
}

[[noreturn]] void runChosenBody(const std::vector<std::string>& argv, const std::function<void()>& body) {
    const ChildOrder& order = childOrder();
    HANDLE console = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(order.console));
    HANDLE output = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(order.output));
    std::fflush(nullptr);
    // The C runtime's descriptors 1 and 2 follow, for anything that prints.
    HANDLE copy = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), output, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        _dup2(_open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY), 1);
    if (DuplicateHandle(GetCurrentProcess(), console, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        _dup2(_open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY), 2);
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    SetStdHandle(STD_ERROR_HANDLE, console);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    platform::initialise(static_cast<int>(argv.size()), args.data());
    body();
    std::fflush(nullptr);
    ExitProcess(100);
}

HANDLE inheritable(HANDLE handle) {
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

}  // namespace

BOOL startProcess(const wchar_t* program, std::wstring& commandLine, const wchar_t* directory,
                  STARTUPINFOW& start, PROCESS_INFORMATION& process) {
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, directory, &start,
                           &process))
            return TRUE;
        DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == 5) {
            SetLastError(error);
            return FALSE;
        }
        Sleep(100 * attempt);
    }
}

ChildResult collectChild(const PROCESS_INFORMATION* process, HANDLE consoleRead, HANDLE outputRead) {
    ChildResult result;
    if (process != nullptr) {
        PipeReader outputReader{outputRead, &result.output};
        HANDLE thread = CreateThread(nullptr, 0, readAll, &outputReader, 0, nullptr);
        PipeReader consoleReader{consoleRead, &result.console};
        readAll(&consoleReader);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        WaitForSingleObject(process->hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process->hProcess, &code);
        result.exitCode = static_cast<int>(code);
        CloseHandle(process->hProcess);
        CloseHandle(process->hThread);
    }
    CloseHandle(consoleRead);
    CloseHandle(outputRead);
    return result;
}

ChildResult runInChild(const std::vector<std::string>& argv, const std::function<void()>& body, bool onTerminal) {
    TestCounters& count = counters();
    unsigned long call = count.calls++;
    const ChildOrder& order = childOrder();
    if (order.isChild) {
        if (call == order.call) runChosenBody(argv, body);
        return ChildResult{};
    }
    if (onTerminal) {
        ADD_FAILURE() << "runInChild: a console cannot be captured on Windows";
        return ChildResult{};
    }

    HANDLE consoleRead, consoleWrite, outputRead, outputWrite;
    if (!CreatePipe(&consoleRead, &consoleWrite, nullptr, 0) || !CreatePipe(&outputRead, &outputWrite, nullptr, 0))
        std::abort();
    inheritable(consoleWrite);
    inheritable(outputWrite);
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);

    // The child's command line is argv joined by one blank, as it stands:
    // a program name with a blank in it is quoted by the caller.
    std::wstring commandLine;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (i > 0) commandLine += L' ';
        commandLine += wideOf(argv[i]);
    }
    wchar_t self[32768];
    GetModuleFileNameW(nullptr, self, 32768);
    std::wstring orderText = std::to_wstring(call) + L":" + std::to_wstring(GetCurrentProcessId()) + L":" +
                             std::to_wstring(count.testNumber) + L":" +
                             std::to_wstring(reinterpret_cast<std::uintptr_t>(consoleWrite)) + L":" +
                             std::to_wstring(reinterpret_cast<std::uintptr_t>(outputWrite));
    SetEnvironmentVariableW(ChildVariable, orderText.c_str());
    SetEnvironmentVariableW(L"GTEST_FILTER", wideOf(count.test).c_str());

    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nothing;
    start.hStdOutput = nothing;
    start.hStdError = nothing;
    PROCESS_INFORMATION process{};
    BOOL started = startProcess(self, commandLine, nullptr, start, process);
    SetEnvironmentVariableW(ChildVariable, nullptr);
    SetEnvironmentVariableW(L"GTEST_FILTER", nullptr);
    CloseHandle(consoleWrite);
    CloseHandle(outputWrite);
    CloseHandle(nothing);

    if (!started) ADD_FAILURE() << "runInChild: CreateProcessW failed, error " << GetLastError();
    return collectChild(started ? &process : nullptr, consoleRead, outputRead);
}

std::string readFileBytes(const std::string& path) {
    HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes;
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got > 0) bytes.append(chunk, got);
    CloseHandle(file);
    return bytes;
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(wideOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// The parent and its children name a test's n-th TempDir alike, so that a
// child finds the files its parent's test made.
TempDir::TempDir() {
    TestCounters& count = counters();
    unsigned long number = count.tempDirs++;
    const ChildOrder& order = childOrder();
    unsigned long process = order.isChild ? order.parentProcess : GetCurrentProcessId();
    unsigned long test = order.isChild ? order.parentTest : count.testNumber;
    wchar_t temp[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH) std::abort();
    std::wstring path = std::wstring(temp, n) + L"checker-test-" + std::to_wstring(process) + L"-" +
                        std::to_wstring(test) + L"-" + std::to_wstring(number);
    if (!order.isChild) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(path), ignored);
        if (!CreateDirectoryW(path.c_str(), nullptr)) std::abort();
    }
    path_ = bytesOf(path);
}

TempDir::~TempDir() {
    if (childOrder().isChild) return;
    // Read-only attributes that a test set would stop the removal.
    std::error_code ignored;
    std::filesystem::path root(wideOf(path_));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    std::filesystem::remove_all(root, ignored);
}
