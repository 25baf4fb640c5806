// A reader's own buffer on Linux and other POSIX systems: on Linux a private
// anonymous mapping, grown with mremap and given large pages; elsewhere the
// C library's memory.
#include "platform/platform.h"

#include <stdlib.h>
#include <sys/mman.h>

namespace checklib::internal::platform {

#if defined(__linux__) && defined(MREMAP_MAYMOVE)

namespace {

// The size of the large pages that a mapping may ask for (the usual x86 and
// ARM size); a smaller buffer holds none, and asks for nothing.
constexpr size_t LargePage = size_t{2} << 20;

// Large pages for the whole mapping, where the system gives them to those
// that ask (transparent huge pages set to madvise or always); a system
// without them refuses, and the small pages serve.
void askForLargePages(unsigned char* bytes, size_t capacity) {
#if defined(MADV_HUGEPAGE)
    if (capacity >= LargePage) madvise(bytes, capacity, MADV_HUGEPAGE);
#else
    (void)bytes;
    (void)capacity;
#endif
}

}  // namespace

unsigned char* growBuffer(unsigned char* bytes, size_t capacity, size_t grown) {
    void* moved = bytes == nullptr
                      ? mmap(nullptr, grown, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                      : mremap(bytes, capacity, grown, MREMAP_MAYMOVE);
    if (moved == MAP_FAILED) return nullptr;
    auto* buffer = static_cast<unsigned char*>(moved);
    askForLargePages(buffer, grown);
    return buffer;
}

void freeBuffer(unsigned char* bytes, size_t capacity) {
    if (bytes != nullptr) munmap(bytes, capacity);
}

#else

unsigned char* growBuffer(unsigned char* bytes, size_t, size_t grown) {
    return static_cast<unsigned char*>(realloc(bytes, grown));
}

void freeBuffer(unsigned char* bytes, size_t) { free(bytes); }

#endif

}  // namespace checklib::internal::platform
