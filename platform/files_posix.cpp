// Files on Linux and other POSIX systems: opened by their byte names,
// read block by block or mapped, FIFOs and pipes included.

// Before the first system header.
#include "platform/file_offsets.h"

#include "platform/bulk_storage.h"
#include "platform/platform.h"
#include "platform/failure_reasons.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static_assert(sizeof(off_t) == 8,
              "files of 2 GiB and more need 64-bit offsets: compile with -D_FILE_OFFSET_BITS=64, or include "
              "checklib.h before any system header");

namespace checklib::internal::platform {

namespace {

// A zero-terminated copy of a name for the system calls, or the name itself
// when it already ends there. A name the system could not take anyway
// (PATH_MAX or longer) gives null.
CHECKLIB_INTERNAL_BULK char pathBuffer[PATH_MAX];

const char* systemPath(const Name& name) {
    if (name.native != nullptr) return static_cast<const char*>(name.native);
    if (name.length >= sizeof pathBuffer) return nullptr;
    memcpy(pathBuffer, name.bytes, name.length);
    pathBuffer[name.length] = 0;
    return pathBuffer;
}

// Why the last openForReading failed, as an errno value; 0 after one that
// succeeded.
int lastOpenError = 0;

// The system's reason for an errno value, as its C library says it (in
// English, first letter in lower case), from a table of its own, so that
// no locale's messages come in.
FailureReason reasonOf(int error) {
    static constexpr KnownReason Texts[] = {
        {ENOENT, "no such file or directory"},
        {EACCES, "permission denied"},
        {EPERM, "operation not permitted"},
        {EISDIR, "is a directory"},
        {ENOTDIR, "not a directory"},
        {ELOOP, "too many levels of symbolic links"},
        {ENAMETOOLONG, "file name too long"},
        {EMFILE, "too many open files"},
        {ENFILE, "too many open files in system"},
        {ENXIO, "no such device or address"},
        {ENODEV, "no such device"},
        {EIO, "input/output error"},
        {ENOMEM, "cannot allocate memory"},
        {EOVERFLOW, "value too large for defined data type"},
        {EROFS, "read-only file system"},
        {ETXTBSY, "text file busy"},
        {EAGAIN, "resource temporarily unavailable"},
        {EINVAL, "invalid argument"},
    };
    return reasonFromTable(error, error == ENOENT, Texts, sizeof Texts / sizeof Texts[0]);
}

// A terminal named as a file never becomes the controlling terminal.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    for (;;) {
        int fd = open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

// The reading ends of openPipeReading, left without blocking: a read there
// that finds no bytes or no writer waits with poll, which on a FIFO tells an
// end only once a writer has come and gone.
int pipeReadings[MostPipeReadings];
std::size_t pipeReadingCount = 0;

bool isPipeReading(int fd) {
    for (std::size_t i = 0; i < pipeReadingCount; ++i) {
        if (pipeReadings[i] == fd) return true;
    }
    return false;
}

std::ptrdiff_t readPipePair(int fd, unsigned char* into, std::size_t capacity) {
    bool waited = false;
    for (;;) {
        ssize_t n = read(fd, into, capacity);
        if (n > 0 || (n == 0 && waited)) return n;
        if (n < 0 && errno != EINTR && errno != EAGAIN) return -1;
        pollfd wanted{fd, POLLIN, 0};
        if (poll(&wanted, 1, -1) < 0 && errno != EINTR) return -1;
        waited = true;
    }
}

// close(2) releases the descriptor even when it reports EINTR, so a retry
// could only fail; EINTR therefore counts as closed.
bool closeOnce(int fd) { return close(fd) == 0 || errno == EINTR; }

}  // namespace

FileHandle openForReading(const Name& name, std::int64_t& length) {
    length = -1;
    const char* path = systemPath(name);
    int fd = path == nullptr ? -1 : openRetrying(path, O_RDONLY);
    if (fd < 0) {
        lastOpenError = path == nullptr ? ENAMETOOLONG : errno;
        return NoFile;
    }
    struct stat info;
    int error = fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (error != 0) {
        lastOpenError = error;
        closeOnce(fd);
        return NoFile;
    }
    if (S_ISREG(info.st_mode)) length = static_cast<std::int64_t>(info.st_size);
    lastOpenError = 0;
    return fd;
}

FileHandle openForReading(const Name& name) {
    std::int64_t length;
    return openForReading(name, length);
}

FailureReason lastOpenFailure() { return reasonOf(lastOpenError); }

bool folderForWriting(const Name& name, FailureReason& reason) {
    const char* path = systemPath(name);
    struct stat info;
    int error = 0;
    if (path == nullptr) {
        error = ENAMETOOLONG;
    } else if (stat(path, &info) != 0) {
        error = errno;
    } else if (!S_ISDIR(info.st_mode)) {
        error = ENOTDIR;
    } else if (faccessat(AT_FDCWD, path, W_OK | X_OK, AT_EACCESS) != 0) {
        // As the process itself would be let in, by its effective user.
        error = errno;
    }
    if (error == 0) return true;
    reason = reasonOf(error);
    return false;
}

bool sameFile(const Name& first, const Name& second) {
    if (first.length == second.length && memcmp(first.bytes, second.bytes, first.length) == 0) return true;
    // One path at a time: the copy for the system is made in one buffer.
    struct stat one, other;
    const char* path = systemPath(first);
    if (path == nullptr || stat(path, &one) != 0) return false;
    path = systemPath(second);
    if (path == nullptr || stat(path, &other) != 0) return false;
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

FileHandle standardInput() { return standardStreamWasOpen(StandardInputStream) ? 0 : NoFile; }

std::ptrdiff_t readBlock(FileHandle file, unsigned char* into, std::size_t capacity) {
    if (pipeReadingCount != 0 && isPipeReading(static_cast<int>(file))) {
        return readPipePair(static_cast<int>(file), into, capacity);
    }
    for (;;) {
        ssize_t n = read(static_cast<int>(file), into, capacity);
        if (n >= 0) return n;
        if (errno != EINTR) return -1;
    }
}

std::int64_t lengthOf(FileHandle file) {
    struct stat info;
    if (fstat(static_cast<int>(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

std::int64_t positionOf(FileHandle file) {
    if (lengthOf(file) < 0) return -1;
    off_t at = lseek(static_cast<int>(file), 0, SEEK_CUR);
    return at < 0 ? -1 : static_cast<std::int64_t>(at);
}

void closeFile(FileHandle file) {
    if (file != NoFile) closeOnce(static_cast<int>(file));
}

FileHandle standardOutput() { return 1; }

bool writeBlock(FileHandle file, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = write(static_cast<int>(file), bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool waitReadable(FileHandle file, unsigned milliseconds) {
    std::int64_t deadline = monotonicMilliseconds() + milliseconds;
    for (;;) {
        pollfd wanted{static_cast<int>(file), POLLIN, 0};
        std::int64_t left = deadline - monotonicMilliseconds();
        int n = poll(&wanted, 1, left > 0 ? static_cast<int>(left) : 0);
        if (n > 0) return true;
        // A descriptor that cannot be polled is left to the read to judge.
        if (n < 0 && errno != EINTR) return true;
        if (n == 0 && left <= 0) return false;
    }
}

std::int64_t monotonicMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void detachStandardOutput() {
    int nothing = openRetrying("/dev/null", O_WRONLY);
    if (nothing < 0) {
        closeOnce(1);
        return;
    }
    while (dup2(nothing, 1) < 0 && errno == EINTR) {
    }
    closeOnce(nothing);
}

FileHandle keepStandardOutput(bool ontoStandardError) {
    int kept = standardStreamWasOpen(StandardOutputStream) ? fcntl(1, F_DUPFD_CLOEXEC, 3) : -1;
    if (ontoStandardError) {
        while (dup2(2, 1) < 0 && errno == EINTR) {
        }
    } else {
        detachStandardOutput();
    }
    return kept < 0 ? NoFile : kept;
}

void binaryStandardOutput() {}

bool writeTextBlock(FileHandle file, const char* bytes, std::size_t length) { return writeBlock(file, bytes, length); }

FileHandle openPipeReading(const Name& fromPeer) {
    // Opening a FIFO waits for its other end: the reading end is opened
    // without waiting, so that the other side's writing open never waits for
    // it. It keeps O_NONBLOCK: until the other side has opened its writing
    // end, a read would see an end that is none, so readBlock waits for that
    // end with poll (see pipeReadings).
    if (pipeReadingCount == MostPipeReadings) return NoFile;
    const char* path = systemPath(fromPeer);
    int in = path == nullptr ? -1 : openRetrying(path, O_RDONLY | O_NONBLOCK);
    if (in < 0) return NoFile;
    pipeReadings[pipeReadingCount++] = in;
    return in;
}

FileHandle openPipeWriting(const Name& toPeer) {
    const char* path = systemPath(toPeer);
    int out = path == nullptr ? -1 : openRetrying(path, O_WRONLY);
    return out < 0 ? NoFile : out;
}

const unsigned char* mapForReading(FileHandle file, std::int64_t length) {
    if (length <= 0 || static_cast<std::uint64_t>(length) > SIZE_MAX) return nullptr;
    // Pages come in as the reader reaches them (and the system reads ahead),
    // so a long token early in a large file maps no more than it reads.
    void* bytes = mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_PRIVATE, static_cast<int>(file), 0);
    return bytes == MAP_FAILED ? nullptr : static_cast<const unsigned char*>(bytes);
}

void unmapFile(const unsigned char* bytes, std::int64_t length) {
    if (bytes != nullptr) munmap(const_cast<unsigned char*>(bytes), static_cast<size_t>(length));
}

bool fileLengthReadWrite(const Name& name, std::int64_t& length) {
    const char* path = systemPath(name);
    int fd = path == nullptr ? -1 : openRetrying(path, O_RDWR);
    if (fd < 0) return false;
    struct stat info;
    length = fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    closeOnce(fd);
    return true;
}

namespace {

// Reading a FIFO through a descriptor that may also write would make the
// process a writer of its own, and the FIFO would never come to its end. It
// is read through an open for reading only. Opened at once, without
// waiting, that one holds whatever a writer has written already (the
// read-write open may have let a waiting writer go); when nothing is there
// yet, a plain blocking open takes its place and waits for a writer, as the
// open for reading always does.
int fifoForReading(const char* path, int readWrite) {
    int held = openRetrying(path, O_RDONLY | O_NONBLOCK);
    closeOnce(readWrite);
    if (held < 0) return -1;
    int waiting = 0;
    if (ioctl(held, FIONREAD, &waiting) == 0 && waiting > 0) {
        int flags = fcntl(held, F_GETFL);
        if (flags != -1 && fcntl(held, F_SETFL, flags & ~O_NONBLOCK) == 0) return held;
    }
    int fd = openRetrying(path, O_RDONLY);
    closeOnce(held);
    return fd;
}

}  // namespace

FileHandle openForReadingWithWriteCheck(const Name& name, bool& writable, std::int64_t& length) {
    writable = false;
    length = 0;
    const char* path = systemPath(name);
    if (path == nullptr) return NoFile;
    // A directory never opens for writing, so it fails here and then in
    // openForReading.
    int fd = openRetrying(path, O_RDWR);
    if (fd < 0) return openForReading(name);
    struct stat info;
    if (fstat(fd, &info) != 0) {
        closeOnce(fd);
        return openForReading(name);
    }
    writable = true;
    length = static_cast<std::int64_t>(info.st_size);
    if (S_ISFIFO(info.st_mode)) fd = fifoForReading(path, fd);
    if (fd < 0) writable = false;
    return fd < 0 ? NoFile : fd;
}

bool writeNewFile(const Name& name, const char* bytes, std::size_t length) {
    FileHandle file = createForWriting(name);
    if (file == NoFile) return false;
    bool ok = writeBlock(file, bytes, length);
    return closeWritten(file) && ok;
}

bool appendToFile(const Name& name, const char* bytes, std::size_t length) {
    const char* path = systemPath(name);
    int fd = path == nullptr ? -1 : openRetrying(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
    if (fd < 0) return false;
    bool ok = writeBlock(fd, bytes, length);
    return closeOnce(fd) && ok;
}

FileHandle createForWriting(const Name& name) {
    const char* path = systemPath(name);
    int fd = path == nullptr ? -1 : openRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    return fd < 0 ? NoFile : fd;
}

bool closeWritten(FileHandle file) { return file != NoFile && closeOnce(static_cast<int>(file)); }

bool removeFile(const Name& name) {
    const char* path = systemPath(name);
    return path != nullptr && (unlink(path) == 0 || errno == ENOENT);
}

}  // namespace checklib::internal::platform
