// Input streams: opening, closing, the end of a stream, errors by role, and
// passing over characters of a set.
#include "checklib/checklib.h"
#include "checklib/cp866_text.h"

InStream inputStream;
InStream outputStream;
InStream answerStream;

bool allowReadAtEnd = false;

namespace {

constexpr auto MissingFile = cp866("Отсутствует файл ");
constexpr auto OpenFailed = cp866("Ошибка открытия файла ");
constexpr auto ReadPastEnd = cp866("Чтение после конца файла");
constexpr auto ReadFailed = cp866("Ошибка чтения файла");

std::string_view textOf(const platform::Name& name) { return {name.bytes, name.length}; }

}  // namespace

std::int64_t fileSizeOf(const platform::Name& fileName) {
    std::int64_t length = 0;
    if (!platform::fileLengthReadWrite(fileName, length)) {
        ShortString comment(OpenFailed);
        comment.append(textOf(fileName));
        finishCheck(Fail, comment.view());
    }
    return length;
}

void InStream::open(const platform::Name& fileName, StreamRole fileRole) {
    name = fileName;
    role = fileRole;
    if (platform::textOpen(file, name)) {
        opened = true;
        size = fileSizeOf(name);
        setAtEnd(false);
        nextChar();
        return;
    }
    opened = false;
    size = 0;
    if (role == OutputRole) {
        ShortString comment(MissingFile);
        comment.append(textOf(name));
        streamFail(PresentationError, comment.view());
    }
    setAtEnd(true);
}

void InStream::openMemory(const platform::Name& fileName, StreamRole fileRole,
                          const unsigned char* bytes, std::size_t count) {
    name = fileName;
    role = fileRole;
    platform::textOpenMemory(file, bytes, count);
    opened = true;
    size = static_cast<std::int64_t>(count);
    setAtEnd(false);
    nextChar();
}

void InStream::close() {
    if (opened) platform::textClose(file);
    opened = false;
}

void InStream::streamFail(Verdict code, std::string_view message) {
    if (role == OutputRole) finishCheck(code, message);
    ShortString comment(message);
    comment.append(" (").append(textOf(name)).append(")");
    finishCheck(Fail, comment.view());
}

unsigned char InStream::endChar() {
    if (allowReadAtEnd) return EndMarker;
    streamFail(Fail, ReadPastEnd);
}

void InStream::endOfFile() {
    if (file.readFailed) streamFail(Fail, ReadFailed);
    setAtEnd(true);
}

namespace {

// The first byte from p on that is not a member of the set, or a byte 26,
// where a stream ends whatever the set holds.
const unsigned char* skipMembers(const CharSet& set, const unsigned char* p, const unsigned char* limit) {
    while (p != limit && set.contains(*p) && *p != EndMarker) ++p;
    return p;
}

}  // namespace

void InStream::skipChars(const CharSet& set) {
    while (!atEnd() && set.contains(cur)) {
        if (opened) {
            // Every member already in the buffer is passed over in one sweep;
            // the last of them becomes cur, so nextChar moves past it as it
            // would have, one character at a time.
            const unsigned char* stop = skipMembers(set, file.next, file.limit);
            if (stop != file.next) {
                cur = stop[-1];
                file.next = stop;
            }
        }
        nextChar();
    }
}
