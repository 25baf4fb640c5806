// A reader's own buffer on Windows: the C library's memory, grown with
// realloc.
#include <stdlib.h>

#include "platform/platform.h"

namespace checklib::internal::platform {

unsigned char* growBuffer(unsigned char* bytes, std::size_t, std::size_t grown) {
    return static_cast<unsigned char*>(realloc(bytes, grown));
}

void freeBuffer(unsigned char* bytes, std::size_t) { free(bytes); }

}  // namespace checklib::internal::platform
