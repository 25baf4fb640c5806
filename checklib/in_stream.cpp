// Input streams: opening, closing, the end of a stream, errors by role, and
// passing over characters of a set.
#include "checklib/checklib.h"

#include <cstring>

#include "checklib/byte_vectors.h"
#include "checklib/cold_paths.h"
#include "checklib/library_texts.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/bulk_storage.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

CHECKLIB_INTERNAL_BULK constinit InStream inputStream{checklib_detail::LibraryStream{}};
CHECKLIB_INTERNAL_BULK constinit InStream outputStream{checklib_detail::LibraryStream{}};
CHECKLIB_INTERNAL_BULK constinit InStream answerStream{checklib_detail::LibraryStream{}};

bool allowReadAtEnd = false;

namespace {

// The end of a run on a file that does not open for writing.
[[noreturn]] void failReadWriteOpen(const FileName& fileName) {
    ShortString comment(libraryTexts().openFailed);
    comment.append(fileName.view());
    finishCheck(Fail, comment.view());
}

}  // namespace

FileName fileNameOf(const char* zeroTerminated) {
    FileName name;
    name.bytes = zeroTerminated;
    name.length = std::strlen(zeroTerminated);
    return name;
}

std::int64_t fileSizeOf(const FileName& fileName) {
    std::int64_t length = 0;
    if (!platform::fileLengthReadWrite(platformName(fileName), length)) failReadWriteOpen(fileName);
    return length;
}

void InStream::startReading(std::intptr_t handle) {
    handle_ = handle;
    next_ = limit_ = first_ = buffer_;
    exhausted_ = false;
    readFailed_ = false;
    endsAtByte26_ = true;
    paused_ = false;
    strict_ = false;
    opened = true;
    setAtEnd(false);
}

CHECKLIB_INTERNAL_COLD void InStream::openNamed(const FileName& fileName, StreamRole fileRole, bool sizeByReadWriteOpen) {
    name = fileName;
    role = fileRole;
    // The read-write rule asks what fileSizeOf would, through the one open
    // that also reads the file.
    bool writable = false;
    std::int64_t length = 0;
    platform::FileHandle handle = sizeByReadWriteOpen
                                      ? platform::openForReadingWithWriteCheck(platformName(name), writable, length)
                                      : platform::openForReading(platformName(name), length);
    if (handle != platform::NoFile) {
        startReading(handle);
        if (sizeByReadWriteOpen && !writable) failReadWriteOpen(name);
        size = length;
        nextChar();
        return;
    }
    opened = false;
    size = 0;
    endsAtByte26_ = true;
    if (role == OutputRole) {
        ShortString comment(libraryTexts().missingFile);
        comment.append(name.view());
        streamFail(PresentationError, comment.view());
    }
    setAtEnd(true);
}

void InStream::open(const FileName& fileName, StreamRole fileRole) { openNamed(fileName, fileRole, true); }

void InStream::openReadOnly(const FileName& fileName, StreamRole fileRole) { openNamed(fileName, fileRole, false); }

void InStream::openStandardInput(const FileName& shownName, StreamRole fileRole) {
    name = shownName;
    role = fileRole;
    platform::FileHandle handle = platform::standardInput();
    if (handle == platform::NoFile) {
        // Not the contestant's fault: the judge handed over nothing.
        opened = false;
        size = 0;
        setAtEnd(true);
        finishCheck(Fail, commentOf(libraryTexts().openFailed, name.view()).view());
    }
    startReading(handle);
    size = platform::lengthOf(handle);
    nextChar();
}

void InStream::openHandle(const FileName& shownName, StreamRole fileRole, std::intptr_t handle) {
    name = shownName;
    role = fileRole;
    startReading(handle);
    size = platform::lengthOf(handle);
    nextChar();
}

void InStream::openMemory(const FileName& fileName, StreamRole fileRole, const unsigned char* bytes,
                          std::size_t count) {
    name = fileName;
    role = fileRole;
    startReading(platform::NoFile);
    next_ = first_ = bytes;
    limit_ = bytes + count;
    exhausted_ = true;
    size = static_cast<std::int64_t>(count);
    nextChar();
}

void InStream::readToPhysicalEnd() {
    endsAtByte26_ = false;
    // A stream that stopped at a byte 26 left it unread in the buffer.
    if (opened && cur == EndMarker && ended_ && next_ != limit_ && *next_ == EndMarker) {
        cur = *next_++;
        ended_ = false;
    }
}

void InStream::close() {
    if (opened && handle_ != platform::NoFile) platform::closeFile(handle_);
    handle_ = platform::NoFile;
    opened = false;
    if (mapped_ != nullptr) {
        if (first_ == mapped_) next_ = limit_ = first_ = buffer_;
        platform::unmapFile(mapped_, mappedLength_);
        mapped_ = nullptr;
        mappedLength_ = 0;
    }
    if (own_ != nullptr) {
        // What is left to read may lie in the own buffer: nothing is, now.
        if (first_ == own_) next_ = limit_ = first_ = buffer_;
        platform::freeBuffer(own_, ownCapacity_);
        own_ = nullptr;
        ownCapacity_ = 0;
    }
}

bool InStream::refill() {
    if (exhausted_ || failedUnopened()) return false;
    paused_ = false;
    // Every byte before limit_ is dropped now, before a read or a pause
    // takes their place: the place after them is kept, and the next block
    // starts there.
    moveMark(limit_, nullptr);
    if (readsContestant(*this)) {
        switch (beforeOutputRead(*this, handle_, cur)) {
            case ReadStep::ReadOn:
                break;
            case ReadStep::EndHere:
                exhausted_ = true;
                return false;
            case ReadStep::Pause: {
                // The blank stands where the contestant has sent nothing
                // more yet; reading past it asks for the next block.
                static const unsigned char PauseBlank[1] = {' '};
                next_ = first_ = PauseBlank;
                limit_ = PauseBlank + 1;
                paused_ = true;
                return true;
            }
        }
    }
    std::ptrdiff_t n = platform::readBlock(handle_, buffer_, sizeof buffer_);
    if (n > 0) {
        if (strict_) mark_ = buffer_;
        next_ = first_ = buffer_;
        limit_ = buffer_ + n;
        return true;
    }
    exhausted_ = true;
    readFailed_ = n < 0;
    return false;
}

// A stream never opened, or closed, has no file to read: its read fails.
bool InStream::failedUnopened() {
    if (opened) return false;
    exhausted_ = true;
    readFailed_ = true;
    return true;
}

CHECKLIB_INTERNAL_COLD void InStream::streamFail(Verdict code, std::string_view message) {
    // A validator's input (an answer validator's answer): what it holds is
    // the verdict, but for a file that cannot be read or a machine out of
    // memory.
    if (strict_ && isValidatedRole(role) && !readFailed_ && !memoryFailed_) {
        strictFailure_(*this, message);
    }
    if (role == OutputRole) finishCheck(code, message);
    ShortString comment(message);
    comment.append(" (").append(name.view()).append(")");
    finishCheck(Fail, comment.view());
}

unsigned char InStream::endChar() {
    if (allowReadAtEnd) return EndMarker;
    streamFail(Fail, libraryTexts().readPastEnd);
}

void InStream::endOfFile() {
    if (readFailed_) streamFail(Fail, libraryTexts().readFailed);
    setAtEnd(true);
}

namespace {

// Passing over members is where a long output spends its time: after the last
// number, a gigabyte of blanks should cost little more than reading the file.
// A byte at a time, the table costs several times the read itself. So a run
// that goes on past its first few bytes is passed over in blocks of four
// vectors, each byte compared with every member of a small set through the
// compiler's vector types; the table then finds the exact stop within the
// last block, and serves larger sets and compilers without vector types.
// Vectors of 16 bytes still cost about half as much as the read; where the
// compiler targets x86 and the processor has AVX2, vectors of
// 32 bytes halve that.

// The first byte from p to end that is not a member of the set, or a byte 26,
// where a stream ends whatever the set holds.
const unsigned char* skipByTable(const CharSet& set, const unsigned char* p, const unsigned char* end) {
    while (p != end && set.contains(*p) && *p != EndMarker) ++p;
    return p;
}

// Runs shorter than this, as between two tokens, are left to the table.
constexpr std::ptrdiff_t ShortRun = 16;

#if defined(CHECKLIB_INTERNAL_BYTE_VECTORS)

using Members = unsigned char[CharSet::ListCapacity];

// The listed members of the set but 26, so that a 26 stops a block as any
// byte outside the set does; fewer than ListCapacity repeat the first. False
// when there is none to compare with.
bool blockMembers(const CharSet& set, Members& members) {
    int count = 0;
    for (int i = 0; i < set.listedCount(); ++i) {
        if (set.listed(i) != EndMarker) members[count++] = set.listed(i);
    }
    if (count == 0) return false;
    for (int i = count; i < CharSet::ListCapacity; ++i) members[i] = members[0];
    return true;
}

// Passes over the whole blocks from p on whose bytes are all members. Bytes
// is a vector of unsigned char; inlined, so that it takes the instruction
// set of its caller.
template <typename Bytes>
[[gnu::always_inline]] inline const unsigned char* skipBlocksOf(const Members& members, const unsigned char* p,
                                                                 const unsigned char* limit) {
    static_assert(CharSet::ListCapacity == 4);
    Bytes member[4];
    for (int i = 0; i < 4; ++i) fill(member[i], members[i]);
    return passBlocks<Bytes>(p, limit, [&](const Bytes& bytes, Bytes& lanes) __attribute__((always_inline)) {
        lanes &= reinterpret_cast<Bytes>((bytes == member[0]) | (bytes == member[1]) | (bytes == member[2]) |
                                         (bytes == member[3]));
    });
}

#if defined(CHECKLIB_INTERNAL_AVX2)

// Members below 128 whose low four bits all differ, as the blanks' do
// (9, 10, 13 and 32), are each the one byte with its low four bits in a
// table of 16, and a byte is a member when the table's entry for its low
// four bits is the byte itself: one shuffle and one compare per vector
// instead of four compares. The table's other entries are 128, which no
// byte looked up equals (a byte from 128 on looks up 0). False when the
// members do not fit.
bool nibbleTable(const Members& members, unsigned char (&table)[16]) {
    std::memset(table, 128, sizeof table);
    for (unsigned char member : members) {
        unsigned char& entry = table[member & 15];
        if (member >= 128 || (entry != 128 && entry != member)) return false;
        entry = member;
    }
    return true;
}

// AVX2's byte shuffle and mask through the compiler's builtins, as GCC and
// clang both name them: the intrinsics' header is the largest a program
// would otherwise parse for them.
typedef char Chars32 __attribute__((vector_size(32)));

// Which of the 32 bytes at p are members, and whether the 128 bytes at p all
// are: their vectors kept in two sets of lanes, as passBlocks keeps them.
[[gnu::target("avx2"), gnu::always_inline]] inline Chars32 vectorOfMembers(const Chars32& table,
                                                                           const unsigned char* p) {
    Chars32 bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    // Held in a register: compilers would otherwise load the bytes twice, once
    // into the shuffle and again into the compare, and the loads would bound
    // the sweep.
    __asm__("" : "+x"(bytes));
    return __builtin_ia32_pshufb256(table, bytes) == bytes;
}

[[gnu::target("avx2"), gnu::always_inline]] inline bool blockOfMembers(const Chars32& table, const unsigned char* p) {
    Chars32 even = vectorOfMembers(table, p) & vectorOfMembers(table, p + 64);
    Chars32 odd = vectorOfMembers(table, p + 32) & vectorOfMembers(table, p + 96);
    return __builtin_ia32_pmovmskb256(even & odd) == -1;
}

[[gnu::target("avx2")]] const unsigned char* skipBlocksAvx2(const Members& members, const unsigned char* p,
                                                            const unsigned char* limit) {
    unsigned char entries[16];
    if (!nibbleTable(members, entries)) return skipBlocksOf<Bytes32>(members, p, limit);
    Chars32 table;
    std::memcpy(&table, entries, sizeof entries);
    std::memcpy(reinterpret_cast<unsigned char*>(&table) + sizeof entries, entries, sizeof entries);
    // The first block wherever p lies, the rest on whole lines, as passBlocks
    // passes them.
    constexpr std::ptrdiff_t Block = 128;
    while (limit - p >= Block && blockOfMembers(table, p)) p = blockAfter<Block>(p);
    return p;
}

#endif

const unsigned char* skipBlocks(const CharSet& set, const unsigned char* p, const unsigned char* limit) {
    Members members;
    if (!blockMembers(set, members)) return p;
#if defined(CHECKLIB_INTERNAL_AVX2)
    if (avx2Available()) return skipBlocksAvx2(members, p, limit);
#endif
    return skipBlocksOf<Bytes16>(members, p, limit);
}

#else

const unsigned char* skipBlocks(const CharSet&, const unsigned char* p, const unsigned char*) { return p; }

#endif

// The first byte from p to limit that is not a member of the set, or a 26.
const unsigned char* skipMembers(const CharSet& set, const unsigned char* p, const unsigned char* limit) {
    const unsigned char* start = skipByTable(set, p, limit - p > ShortRun ? p + ShortRun : limit);
    if (start - p < ShortRun) return start;
    return skipByTable(set, skipBlocks(set, start, limit), limit);
}

}  // namespace

void InStream::skipChars(const CharSet& set) {
    // A closed stream has nothing left to pass over: its cur stays.
    if (!opened) return;
    while (!atEnd() && set.contains(cur)) {
        // Every member already in the buffer is passed over in one sweep;
        // the last of them becomes cur, so nextChar moves past it as it
        // would have, one character at a time.
        const unsigned char* stop = skipMembers(set, next_, limit_);
        if (stop != next_) {
            cur = stop[-1];
            next_ = stop;
        }
        nextChar();
    }
}

}  // namespace checklib
