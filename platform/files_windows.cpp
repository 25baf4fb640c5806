// Files on Windows: opened by their UTF-16 names with CreateFileW.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include "platform/windows_system.h"

#include "platform/platform.h"
#include "platform/failure_reasons.h"
#include "platform/windows_text.h"

namespace checklib::internal::platform {

namespace {

// A name's zero-terminated UTF-16 form: its own when it has one, else its
// code page 866 bytes converted here. A name longer than Windows takes gives
// null.
wchar_t converted[32768];

const wchar_t* systemName(const Name& name) {
    if (name.native != nullptr) return static_cast<const wchar_t*>(name.native);
    if (name.length >= sizeof converted / sizeof converted[0]) return nullptr;
    for (std::size_t i = 0; i < name.length; ++i)
        converted[i] = static_cast<wchar_t>(nameUnitOf866(static_cast<unsigned char>(name.bytes[i])));
    converted[name.length] = 0;
    return converted;
}

HANDLE openExisting(const Name& name, DWORD access) {
    const wchar_t* path = systemName(name);
    if (path == nullptr) return INVALID_HANDLE_VALUE;
    return CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Why the last openForReading failed, as a system error code; 0 after one
// that succeeded. A folder, which the system refuses as access denied, is
// recorded as NamesAFolder, a code of this program's own (bit 29 set: none
// of the system's).
constexpr DWORD NamesAFolder = 0x20000001;
DWORD lastOpenError = 0;

// The system's reason for an error code, in the words of the POSIX systems'
// C library, which the judges' texts share (the system's own messages come
// in the language of its installation).
FailureReason reasonOf(DWORD error) {
    static constexpr KnownReason Texts[] = {
        {ERROR_FILE_NOT_FOUND, "no such file or directory"},
        {ERROR_PATH_NOT_FOUND, "no such file or directory"},
        {ERROR_ACCESS_DENIED, "permission denied"},
        {NamesAFolder, "is a directory"},
        {ERROR_SHARING_VIOLATION, "the file is in use by another process"},
        {ERROR_LOCK_VIOLATION, "the file is locked by another process"},
        {ERROR_INVALID_NAME, "invalid file name"},
        {ERROR_FILENAME_EXCED_RANGE, "file name too long"},
        {ERROR_TOO_MANY_OPEN_FILES, "too many open files"},
        {ERROR_NOT_READY, "the device is not ready"},
        {ERROR_WRITE_PROTECT, "read-only file system"},
        {ERROR_BAD_NETPATH, "the network path was not found"},
    };
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return reasonFromTable(static_cast<long>(error), missing, Texts, sizeof Texts / sizeof Texts[0]);
}

// The volume and the index that tell a file from every other, asked
// through a handle that may neither read nor write it (a folder opens so
// too); false when the name opens nothing.
bool identityOf(const Name& name, BY_HANDLE_FILE_INFORMATION& identity) {
    const wchar_t* path = systemName(name);
    if (path == nullptr) return false;
    HANDLE handle = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool known = GetFileInformationByHandle(handle, &identity) != 0;
    CloseHandle(handle);
    return known;
}

}  // namespace

FileHandle openForReading(const Name& name) {
    HANDLE handle = openExisting(name, GENERIC_READ);
    // A directory fails here: it opens only with FILE_FLAG_BACKUP_SEMANTICS.
    if (handle == INVALID_HANDLE_VALUE) {
        lastOpenError = GetLastError();
        const wchar_t* path = lastOpenError == ERROR_ACCESS_DENIED ? systemName(name) : nullptr;
        DWORD attributes = path == nullptr ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            lastOpenError = NamesAFolder;
        }
        return NoFile;
    }
    lastOpenError = 0;
    return reinterpret_cast<FileHandle>(handle);
}

FileHandle openForReading(const Name& name, std::int64_t& length) {
    FileHandle file = openForReading(name);
    length = file == NoFile ? -1 : lengthOf(file);
    return file;
}

FailureReason lastOpenFailure() { return reasonOf(lastOpenError); }

bool folderForWriting(const Name& name, FailureReason& reason) {
    const wchar_t* path = systemName(name);
    DWORD attributes = path == nullptr ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        reason = reasonOf(path == nullptr ? ERROR_FILENAME_EXCED_RANGE : GetLastError());
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        reason.missing = false;
        reason.text = "not a directory";
        return false;
    }
    // Whether the folder's access rules let this process create files is
    // known only by trying; the write that the verdict makes reports it.
    return true;
}

bool sameFile(const Name& first, const Name& second) {
    if (first.length == second.length) {
        bool equal = true;
        for (std::size_t i = 0; i < first.length && equal; ++i) equal = first.bytes[i] == second.bytes[i];
        if (equal) return true;
    }
    BY_HANDLE_FILE_INFORMATION one, other;
    if (!identityOf(first, one) || !identityOf(second, other)) return false;
    return one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
           one.nFileIndexLow == other.nFileIndexLow;
}

FileHandle standardInput() {
    if (!standardStreamWasOpen(StandardInputStream)) return NoFile;
    return reinterpret_cast<FileHandle>(GetStdHandle(STD_INPUT_HANDLE));
}

std::ptrdiff_t readBlock(FileHandle file, unsigned char* into, std::size_t capacity) {
    DWORD piece = capacity < 0x40000000 ? static_cast<DWORD>(capacity) : 0x40000000;
    DWORD got = 0;
    if (ReadFile(reinterpret_cast<HANDLE>(file), into, piece, &got, nullptr)) return got;
    // A pipe whose writer has gone has come to its end; anything else failed.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

std::int64_t lengthOf(FileHandle file) {
    HANDLE handle = reinterpret_cast<HANDLE>(file);
    LARGE_INTEGER size;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) return -1;
    return static_cast<std::int64_t>(size.QuadPart);
}

std::int64_t positionOf(FileHandle file) {
    HANDLE handle = reinterpret_cast<HANDLE>(file);
    LARGE_INTEGER zero{}, at;
    if (GetFileType(handle) != FILE_TYPE_DISK || !SetFilePointerEx(handle, zero, &at, FILE_CURRENT)) return -1;
    return static_cast<std::int64_t>(at.QuadPart);
}

void closeFile(FileHandle file) {
    if (file != NoFile) CloseHandle(reinterpret_cast<HANDLE>(file));
}

FileHandle standardOutput() { return reinterpret_cast<FileHandle>(GetStdHandle(STD_OUTPUT_HANDLE)); }

bool writeBlock(FileHandle file, const char* bytes, std::size_t length) {
    while (length > 0) {
        DWORD piece = length < 0x40000000 ? static_cast<DWORD>(length) : 0x40000000;
        DWORD written = 0;
        if (!WriteFile(reinterpret_cast<HANDLE>(file), bytes, piece, &written, nullptr) || written == 0) return false;
        bytes += written;
        length -= written;
    }
    return true;
}

bool waitReadable(FileHandle file, unsigned milliseconds) {
    HANDLE handle = reinterpret_cast<HANDLE>(file);
    // Only a pipe can keep a reader waiting; it has no waitable state for
    // bytes, so it is looked at until they come or the time is up.
    if (GetFileType(handle) != FILE_TYPE_PIPE) return true;
    ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(1);
    }
}

std::int64_t monotonicMilliseconds() { return static_cast<std::int64_t>(GetTickCount64()); }

void detachStandardOutput() {
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    HANDLE previous = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, nothing);
    if (previous != INVALID_HANDLE_VALUE && previous != nullptr) CloseHandle(previous);
}

FileHandle keepStandardOutput(bool ontoStandardError) {
    HANDLE process = GetCurrentProcess();
    HANDLE kept = INVALID_HANDLE_VALUE;
    if (!standardStreamWasOpen(StandardOutputStream) ||
        !DuplicateHandle(process, GetStdHandle(STD_OUTPUT_HANDLE), process, &kept, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        kept = INVALID_HANDLE_VALUE;
    }
    // The C runtime's descriptor 1 as well as the system's handle: the C
    // streams write through the one, child processes inherit the other.
    int target = ontoStandardError ? _fileno(stderr) : _open("NUL", _O_WRONLY);
    if (target >= 0) {
        _dup2(target, 1);
        if (!ontoStandardError) _close(target);
        SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(1)));
    }
    return kept == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(kept);
}

void binaryStandardOutput() { _setmode(_fileno(stdout), _O_BINARY); }

bool writeTextBlock(FileHandle file, const char* bytes, std::size_t length) {
    for (;;) {
        std::size_t line = 0;
        while (line < length && bytes[line] != '\n') ++line;
        if (!writeBlock(file, bytes, line)) return false;
        if (line == length) return true;
        if (!writeBlock(file, "\r\n", 2)) return false;
        bytes += line + 1;
        length -= line + 1;
    }
}

// Named pipes here are made by their server, which waits for no order of
// opens: each end is opened as it comes.
FileHandle openPipeReading(const Name& fromPeer) {
    HANDLE in = openExisting(fromPeer, GENERIC_READ);
    return in == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(in);
}

FileHandle openPipeWriting(const Name& toPeer) {
    HANDLE out = openExisting(toPeer, GENERIC_WRITE);
    return out == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(out);
}

// Files are not mapped here: a long run is copied into memory as it is read.
const unsigned char* mapForReading(FileHandle, std::int64_t) { return nullptr; }

void unmapFile(const unsigned char*, std::int64_t) {}

bool fileLengthReadWrite(const Name& name, std::int64_t& length) {
    HANDLE handle = openExisting(name, GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    length = GetFileSizeEx(handle, &size) ? static_cast<std::int64_t>(size.QuadPart) : 0;
    CloseHandle(handle);
    return true;
}

FileHandle openForReadingWithWriteCheck(const Name& name, bool& writable, std::int64_t& length) {
    writable = false;
    length = 0;
    HANDLE handle = openExisting(name, GENERIC_READ | GENERIC_WRITE);
    if (handle == INVALID_HANDLE_VALUE) return openForReading(name);
    writable = true;
    LARGE_INTEGER size;
    if (GetFileSizeEx(handle, &size)) length = static_cast<std::int64_t>(size.QuadPart);
    return reinterpret_cast<FileHandle>(handle);
}

bool writeNewFile(const Name& name, const char* bytes, std::size_t length) {
    FileHandle file = createForWriting(name);
    if (file == NoFile) return false;
    bool ok = writeBlock(file, bytes, length);
    return closeWritten(file) && ok;
}

bool appendToFile(const Name& name, const char* bytes, std::size_t length) {
    const wchar_t* path = systemName(name);
    if (path == nullptr) return false;
    // FILE_APPEND_DATA alone: every write lands at the end, whoever else
    // writes the file.
    HANDLE handle = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    FileHandle file = reinterpret_cast<FileHandle>(handle);
    bool ok = writeBlock(file, bytes, length);
    return closeWritten(file) && ok;
}

FileHandle createForWriting(const Name& name) {
    const wchar_t* path = systemName(name);
    if (path == nullptr) return NoFile;
    HANDLE handle = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    return handle == INVALID_HANDLE_VALUE ? NoFile : reinterpret_cast<FileHandle>(handle);
}

bool closeWritten(FileHandle file) { return file != NoFile && CloseHandle(reinterpret_cast<HANDLE>(file)); }

bool removeFile(const Name& name) {
    const wchar_t* path = systemName(name);
    if (path == nullptr) return false;
    if (DeleteFileW(path)) return true;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace checklib::internal::platform
