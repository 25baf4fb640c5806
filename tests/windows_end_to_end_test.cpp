// checker.exe as Windows runs it: started with an exact command line, which
// the checker splits itself, from a program file whose path it shows in the
// usage text; names outside code page 866 and the read-only attribute. The
// checker is the one beside this program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/child.h"
#include "support/windows_files.h"

namespace {

std::wstring besideThisProgram(const wchar_t* name) {
    wchar_t self[32768];
    DWORD n = GetModuleFileNameW(nullptr, self, 32768);
    std::wstring path(self, n);
    return path.substr(0, path.rfind(L'\\') + 1) + name;
}

// Runs program with the whole command line, in directory, standard error
// and standard output on pipes.
ChildResult run(const std::wstring& program, std::wstring commandLine, const std::wstring& directory) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE errRead, errWrite, outRead, outWrite;
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0) || !CreatePipe(&outRead, &outWrite, &inherit, 0)) std::abort();
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nothing;
    start.hStdOutput = outWrite;
    start.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    BOOL started = startProcess(program.c_str(), commandLine, directory.c_str(), start, process);
    CloseHandle(errWrite);
    CloseHandle(outWrite);
    CloseHandle(nothing);
    if (!started) ADD_FAILURE() << "CreateProcessW failed, error " << GetLastError();
    return collectChild(started ? &process : nullptr, errRead, outRead);
}

ChildResult runChecker(const std::wstring& commandLine, const TempDir& dir) {
    return run(besideThisProgram(L"checker.exe"), commandLine, wideOf866(dir.path()));
}

std::string record(const std::string& number, const std::string& description, const std::string& comment) {
    return ".Result Number = " + number + "\r\n.Result Description = " + description +
           "\r\n.Check Comments = " + comment + "\r\n";
}

// Code page 866 bytes of the texts the checker writes into a result file.
const std::string Pe = "PE \x8D\xA5\xA2\xA5\xE0\xAD\xEB\xA9 \xE4\xAE\xE0\xAC\xA0\xE2 \xA2\xEB\xA2\xAE\xA4\xA0";  // PE Неверный формат вывода
const std::string MissingFile = "\x8E\xE2\xE1\xE3\xE2\xE1\xE2\xA2\xE3\xA5\xE2 \xE4\xA0\xA9\xAB ";  // "Отсутствует файл "

TEST(WindowsEndToEnd, UsageTextNamesTheProgramFileAfterItsLastBackslash) {
    struct Program {
        const wchar_t* folder;
        const wchar_t* file;
        const char* shown;  // the name in the usage text, as the console shows it
        const char* edge;
    } programs[] = {
        {L"JUDGE", L"CHK.EXE", "CHK.EXE", "C:\\JUDGE\\CHK.EXE"},
        {L"\u041F\u0420\u041E\u0412\u0415\u0420\u041A\u0410", L"\u0427\u0415\u041A.EXE", "ЧЕК.EXE",
         "Cyrillic folder and name"},
        {L"JUDGE", L"CH\u00C9CK.EXE", "CH?CK.EXE", "a letter that code page 866 lacks"},
        {L"JUDGE", L"chk with blanks.exe", "chk with blanks.exe", "blanks in the program's name"},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.edge);
        TempDir dir;
        std::wstring folder = wideOf866(dir.path()) + L"\\" + p.folder;
        std::wstring program = folder + L"\\" + p.file;
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        ASSERT_TRUE(CopyFileW(besideThisProgram(L"checker.exe").c_str(), program.c_str(), FALSE));
        // Whatever the command line calls the program, the usage text names its file.
        for (const std::wstring& commandLine : {L"\"" + program + L"\"", std::wstring(L"x in out")}) {
            ChildResult r = run(program, commandLine, wideOf866(dir.path()));
            EXPECT_EQ(r.console,
                      "ОШИБКА Тестирующая программа должна вызываться со следующими параметрами:\r\n" +
                          std::string(p.shown) + " <input file> <output file> <answer file> [<result file>] \r\n");
            EXPECT_EQ(r.exitCode, 5);
            EXPECT_EQ(r.output, "");
        }
    }
}

TEST(WindowsEndToEnd, QuotesDoNotGroup) {
    TempDir dir;
    writeFileBytes(dir.file("out.txt"), "5");
    writeFileBytes(dir.file("ans.txt"), "5");
    // Three names, one quoted with a blank inside: four arguments, the
    // last of them the result file. The output file is `put.txt"`.
    ChildResult r = runChecker(L"chk \"in put.txt\" out.txt ans.txt", dir);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(readFileBytes(dir.file("ans.txt")), record("2", Pe, MissingFile + "put.txt\""));

    // A quoted name keeps its quotes, so no such file exists.
    writeFileBytes(dir.file("ans.txt"), "5");
    r = runChecker(L"chk in.txt \"out.txt\" ans.txt", dir);
    EXPECT_EQ(r.console, "PE Неверный формат вывода Отсутствует файл \"out.txt\" \r\n");
    EXPECT_EQ(r.exitCode, 2);

    // Tabs and runs of blanks separate, at both ends too.
    r = runChecker(L"chk\tin.txt \t out.txt\t\tans.txt \t", dir);
    EXPECT_EQ(r.console, "ok  \r\n");
    EXPECT_EQ(r.exitCode, 0);
}

TEST(WindowsEndToEnd, NamesAreOpenedWholeAndShownInCodePage866) {
    TempDir dir;
    std::wstring folder = wideOf866(dir.path());
    auto put = [&](const std::wstring& name, const char* bytes) {
        HANDLE file = CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        WriteFile(file, bytes, static_cast<DWORD>(std::strlen(bytes)), &written, nullptr);
        CloseHandle(file);
    };
    put(L"r\u00E9sum\u00E9.txt", "7\r\n");
    put(L"\u043E\u0442\u0432\u0435\u0442.txt", "7\r\n");  // ответ.txt

    // é is not in code page 866, yet the file opens by its UTF-16 name.
    ChildResult r = runChecker(L"chk in r\u00E9sum\u00E9.txt \u043E\u0442\u0432\u0435\u0442.txt", dir);
    EXPECT_EQ(r.console, "ok  \r\n");
    EXPECT_EQ(r.exitCode, 0);

    // Shown, it becomes '?'.
    r = runChecker(L"chk in caf\u00E9.txt \u043E\u0442\u0432\u0435\u0442.txt", dir);
    EXPECT_EQ(r.console, "PE Неверный формат вывода Отсутствует файл caf?.txt \r\n");
    EXPECT_EQ(r.exitCode, 2);

    // A Cyrillic result file name: the file gets the UTF-16 name, and its
    // comment holds the name in code page 866 ("вывод.txt": в=A2 ы=EB в=A2 о=AE д=A4).
    r = runChecker(L"chk in \u0432\u044B\u0432\u043E\u0434.txt \u043E\u0442\u0432\u0435\u0442.txt \u0438\u0442\u043E\u0433.txt",
                   dir);
    EXPECT_EQ(r.exitCode, 0);
    // "итог.txt": и=A8 т=E2 о=AE г=A3.
    EXPECT_EQ(readFileBytes(dir.file("\xA8\xE2\xAE\xA3.txt")), record("2", Pe, MissingFile + "\xA2\xEB\xA2\xAE\xA4.txt"));
}

TEST(WindowsEndToEnd, ReadOnlyAttributeFailsEveryRole) {
    struct Role {
        const char* file;
        const char* console;
    } roles[] = {
        {"in.txt", "ОШИБКА Ошибка открытия файла in.txt \r\n"},
        {"out.txt", "ОШИБКА Ошибка открытия файла out.txt \r\n"},
        {"ans.txt", "ОШИБКА Ошибка открытия файла ans.txt \r\n"},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.file);
        TempDir dir;
        writeFileBytes(dir.file("in.txt"), "1");
        writeFileBytes(dir.file("out.txt"), "5");
        writeFileBytes(dir.file("ans.txt"), "5");
        SKIP_UNLESS_READ_ONLY(wideOf866(dir.file(role.file)));
        ChildResult r = runChecker(L"chk in.txt out.txt ans.txt res.txt", dir);
        EXPECT_EQ(r.console, role.console);
        EXPECT_EQ(r.exitCode, 5);
        EXPECT_EQ(readFileBytes(dir.file("res.txt")), "<missing>");
    }
}

}  // namespace
