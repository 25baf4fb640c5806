// Tokens and lines of any length, returned as views of the bytes where they
// lie: the read buffer, the memory a stream reads, or, for one longer than
// the buffer, the stream's own buffer.
#include <cstdint>
#include <cstring>

#include "checklib/byte_vectors.h"
#include "checklib/checklib.h"
#include "checklib/cold_paths.h"
#include "checklib/run_state.h"
#include "checklib/library_texts.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr CharSet LineFeed{'\n'};

// The first byte from p to limit that is a member of stop or, with at26, a
// 26, where such a stream ends whatever the set holds; limit when there is
// none.
const unsigned char* stopByTable(const CharSet& stop, const unsigned char* p, const unsigned char* limit, bool at26) {
    while (p != limit && !stop.contains(*p) && !(at26 && *p == EndMarker)) ++p;
    return p;
}

// A token of 10^7 bytes should cost little more than reading them, and a
// byte at a time the table costs several times the read. So past its first
// few bytes a token is passed over in blocks of four vectors, each byte
// compared with every listed member of the stop set and with 26; the table
// then finds the exact stop within the last block, and serves larger sets
// and compilers without vector types.

// Tokens shorter than this, the most, are left to the table.
constexpr std::ptrdiff_t ShortTokenRun = 16;

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

// The bytes that stop a token: the listed members of the set and, with
// at26, 26, five at most, the first repeated where there are fewer. False
// for a set too large to list, or with nothing to compare.
bool stopValues(const CharSet& stop, bool at26, unsigned char (&values)[5]) {
    int count = 0;
    for (int i = 0; i < stop.listedCount(); ++i) values[count++] = stop.listed(i);
    if (count == 0) {
        // No list: an empty set, or one of more than ListCapacity members.
        for (int c = 0; c < 256; ++c) {
            if (stop.contains(static_cast<unsigned char>(c))) return false;
        }
    }
    if (at26) values[count++] = EndMarker;
    if (count == 0) return false;
    for (int i = count; i < 5; ++i) values[i] = values[0];
    return true;
}

// Passes over the whole blocks from p on that hold no stop.
const unsigned char* stopBlocks(const CharSet& stop, const unsigned char* p, const unsigned char* limit, bool at26) {
    unsigned char values[5];
    if (!stopValues(stop, at26, values)) return p;
    Bytes16 value[5];
    for (int i = 0; i < 5; ++i) fill(value[i], values[i]);
    return passBlocks<Bytes16>(p, limit, [&](const Bytes16& bytes, Bytes16& lanes) __attribute__((always_inline)) {
        lanes &= ~reinterpret_cast<Bytes16>((bytes == value[0]) | (bytes == value[1]) | (bytes == value[2]) |
                                            (bytes == value[3]) | (bytes == value[4]));
    });
}

#else

const unsigned char* stopBlocks(const CharSet&, const unsigned char* p, const unsigned char*, bool) { return p; }

#endif

const unsigned char* findStop(const CharSet& stop, const unsigned char* p, const unsigned char* limit, bool at26) {
    const unsigned char* start = stopByTable(stop, p, limit - p > ShortTokenRun ? p + ShortTokenRun : limit, at26);
    if (start - p < ShortTokenRun) return start;
    return stopByTable(stop, stopBlocks(stop, start, limit, at26), limit, at26);
}

// The text for a token or line beyond memory, naming the stream's file.
std::string_view tooLongForMemory(StreamRole role) {
    const LibraryTexts& texts = libraryTexts();
    return texts.tooLongForMemory[role == OutputRole ? 1 : role == AnswerRole ? 2 : 0];
}

}  // namespace

CHECKLIB_INTERNAL_COLD void InStream::failForMemory() {
    memoryFailed_ = true;  // a failure of the machine, not of the file
    streamFail(PresentationError, tooLongForMemory(role));
}

std::string_view InStream::readLongToken(const CharSet& skip, const CharSet& stop) {
    passPause();
    skipChars(skip);
    if (!opened || atEnd()) return {};
    bool stopped = false;
    return collect(stop, false, stopped);
}

std::string_view InStream::readLongLine() {
    passPause();
    if (atEnd()) streamFail(PresentationError, libraryTexts().lineAtEnd);
    if (!opened) return {};
    bool stopped = false;
    if (strict_) {
        // Every byte is the line's; its line feed must come.
        std::string_view line = collect(LineFeed, true, stopped);
        if (!stopped) strictFailure_(*this, "expected a line end, found the end of the file");
        return line;
    }
    std::string_view line = collect(LineFeed, true, stopped);
    // The line stopped at a line feed or the end, so a carriage return last
    // is the one that ends it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The bytes from cur up to the first of stop, a 26 or the end, in one piece;
// the byte that stopped them stays current, or, with passStop, is passed
// over too. stopped tells whether a member of stop ended them (decided
// before passing over it, which may read a block over it). The stream is
// open and not at its end.
std::string_view InStream::collect(const CharSet& stop, bool passStop, bool& stopped) {
    if (stop.contains(cur)) {
        stopped = true;
        if (passStop) nextChar();  // nothing is kept, so a refill harms nothing
        return {};
    }
    const unsigned char* start = placeCur();
    const unsigned char* p = start + 1;
    for (;;) {
        p = findStop(stop, p, limit_, endsAtByte26_);
        // Passing over the stop moves to the byte after it, which must be
        // read in while the bytes before it are kept.
        if (p != limit_ && !(passStop && !(endsAtByte26_ && *p == EndMarker) && p + 1 == limit_)) break;
        std::size_t at = static_cast<std::size_t>(p - start);
        bool more = keepAndRead(start, passStop && p != limit_);
        p = start + at;
        if (!more) break;  // nothing more comes: the bytes end at limit_
    }
    std::size_t length = static_cast<std::size_t>(p - start);
    stopped = p != limit_ && !(endsAtByte26_ && *p == EndMarker);
    // Moves on as nextChar would, one byte at a time: cur becomes the last
    // byte passed, and nextChar takes the one after it. No block is read
    // over the kept bytes: past limit_ the stream has ended.
    next_ = passStop && stopped ? p + 1 : p;
    cur = next_[-1];
    nextChar();
    return {reinterpret_cast<const char*>(start), length};
}

// Where cur lies in the stream's bytes: the byte just before next_, as
// nextChar leaves it. Only setAtEnd(false) makes cur a space of its own;
// then cur and the bytes after it are moved into the stream's own buffer,
// cur first.
const unsigned char* InStream::placeCur() {
    if (next_ != first_ && next_[-1] == cur) return next_ - 1;
    std::size_t count = static_cast<std::size_t>(limit_ - next_);
    std::size_t capacity = count + 1 > BufferSize ? count + 1 : BufferSize;
    moveMark(next_, nullptr);  // placed below: cur is no byte of the file
    const unsigned char* start = moveIntoOwn(next_, count, 1, capacity > ownCapacity_ ? capacity : ownCapacity_);
    if (strict_) mark_ = start;
    own_[0] = cur;
    next_ = own_ + 1;
    return start - 1;
}

// Keeps the bytes from start to limit_ and reads more after them; start
// becomes where the kept bytes lie now. False when no more come (the end, or
// a failed read, which the next nextChar reports, or, passing over the stop,
// an interactor's pause). Without room after them
// they move to the buffer's start, or, when they fill it, into the stream's
// own buffer of twice the size.
bool InStream::keepAndRead(const unsigned char*& start, bool passingStop) {
    if (exhausted_ || failedUnopened()) return false;  // exhausted: also every memory stream
    if (readsContestant(*this)) {
        // An interactor's contestant may wait for a reply once its line is
        // out: the byte after the stop is not waited for then.
        switch (beforeOutputRead(*this, handle_, passingStop ? limit_[-1] : 0)) {
            case ReadStep::ReadOn:
                break;
            case ReadStep::EndHere:
                exhausted_ = true;
                return false;
            case ReadStep::Pause:
                return false;
        }
    }
    unsigned char* store = first_ == own_ ? own_ : buffer_;
    std::size_t capacity = first_ == own_ ? ownCapacity_ : BufferSize;
    std::size_t count = static_cast<std::size_t>(limit_ - start);
    if (limit_ == store + capacity) {
        if (start != store) {
            moveMark(start, store);
            std::memmove(store, start, count);
            limit_ = store + count;
        } else {
            if (mapRest(start)) return limit_ - start > static_cast<std::ptrdiff_t>(count);
            if (capacity > SIZE_MAX / 2) failForMemory();
            std::size_t grown = 2 * capacity > ownCapacity_ ? 2 * capacity : ownCapacity_;
            moveMark(start, nullptr);
            moveIntoOwn(start, count, 0, grown);
            if (strict_) mark_ = own_;
            store = own_;
            capacity = ownCapacity_;
        }
        start = store;
        next_ = start + 1;
    }
    unsigned char* end = store + (limit_ - store);
    std::ptrdiff_t n = platform::readBlock(handle_, end, capacity - static_cast<std::size_t>(end - store));
    if (n <= 0) {
        exhausted_ = true;
        readFailed_ = n < 0;
        return false;
    }
    limit_ = end + n;
    return true;
}

// Goes on reading from the file mapped into memory, the kept bytes from
// start to limit_ found there at their place in the file; false when the
// file is not mapped (or does not hold them), which changes nothing.
bool InStream::mapRest(const unsigned char*& start) {
    if (handle_ == platform::NoFile || mapped_ != nullptr) return false;
    // The file may have been read before this stream took it (a standard
    // input whose first bytes a program before this one read): the kept
    // bytes end where the file's next read would start.
    std::int64_t length = platform::lengthOf(handle_);
    std::int64_t position = platform::positionOf(handle_);
    std::int64_t kept = limit_ - start;
    std::int64_t offset = position - kept;
    if (position < 0 || length <= position || offset < 0) return false;  // nothing more there, or not a plain file
    const unsigned char* bytes = platform::mapForReading(handle_, length);
    if (bytes == nullptr) return false;
    if (std::memcmp(bytes + offset, start, static_cast<std::size_t>(kept)) != 0) {
        platform::unmapFile(bytes, length);  // the file is not what was read
        return false;
    }
    mapped_ = bytes;
    mappedLength_ = length;
    moveMark(start, bytes + offset);
    start = bytes + offset;
    next_ = start + 1;
    first_ = bytes;
    limit_ = bytes + length;
    exhausted_ = true;  // the rest of the file is all there
    return true;
}

// Copies the count bytes at from (which may lie in the stream's own buffer)
// to offset at of the own buffer, made at least capacity bytes first, and
// makes the own buffer the one [next_, limit_) lies in; returns where they
// lie. Memory that cannot be had ends the run.
const unsigned char* InStream::moveIntoOwn(const unsigned char* from, std::size_t count, std::size_t at,
                                           std::size_t capacity) {
    bool inOwn = own_ != nullptr && first_ == own_;
    std::size_t offset = inOwn ? static_cast<std::size_t>(from - own_) : 0;
    if (capacity > ownCapacity_) {
        unsigned char* grown = nullptr;
        if (inOwn) {
            grown = platform::growBuffer(own_, ownCapacity_, capacity);  // keeps the bytes
        } else {
            platform::freeBuffer(own_, ownCapacity_);
            own_ = nullptr;
            ownCapacity_ = 0;
            grown = platform::growBuffer(nullptr, 0, capacity);
        }
        if (grown == nullptr) failForMemory();
        own_ = grown;
        ownCapacity_ = capacity;
    }
    if (inOwn) {
        std::memmove(own_ + at, own_ + offset, count);
    } else if (count > 0) {
        std::memcpy(own_ + at, from, count);
    }
    first_ = own_;
    limit_ = own_ + at + count;
    return own_ + at;
}

}  // namespace checklib
