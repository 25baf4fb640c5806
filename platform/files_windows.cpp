// Files on Windows: opened by their UTF-16 names with CreateFileW.
#include "platform/windows_system.h"

#include "platform/platform.h"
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

}  // namespace

FileHandle openForReading(const Name& name) {
    HANDLE handle = openExisting(name, GENERIC_READ);
    // A directory fails here: it opens only with FILE_FLAG_BACKUP_SEMANTICS.
    if (handle == INVALID_HANDLE_VALUE) return NoFile;
    return reinterpret_cast<FileHandle>(handle);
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

bool openPipePair(const Name& fromPeer, const Name& toPeer, FileHandle& reading, FileHandle& writing) {
    // Named pipes here are made by their server, which waits for no order
    // of opens: the two ends are opened one after the other.
    reading = writing = NoFile;
    HANDLE in = openExisting(fromPeer, GENERIC_READ);
    if (in == INVALID_HANDLE_VALUE) return false;
    HANDLE out = openExisting(toPeer, GENERIC_WRITE);
    if (out == INVALID_HANDLE_VALUE) {
        CloseHandle(in);
        return false;
    }
    reading = reinterpret_cast<FileHandle>(in);
    writing = reinterpret_cast<FileHandle>(out);
    return true;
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
    const wchar_t* path = systemName(name);
    if (path == nullptr) return false;
    HANDLE handle = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    while (length > 0) {
        DWORD piece = length < 0x40000000 ? static_cast<DWORD>(length) : 0x40000000;
        DWORD written = 0;
        if (!WriteFile(handle, bytes, piece, &written, nullptr) || written == 0) {
            ok = false;
            break;
        }
        bytes += written;
        length -= written;
    }
    return CloseHandle(handle) && ok;
}

}  // namespace checklib::internal::platform
