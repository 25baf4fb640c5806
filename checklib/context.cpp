// The context of the messages: set by the checker, put before each
// verdict's comment.
#include "checklib/context.h"

#include <cstring>

#include "checklib/cold_paths.h"

namespace checklib {

namespace {

// Plain bytes, zero at start, so that no constructor runs for them.
char contextBytes[ShortStringCapacity];
std::size_t contextLength = 0;

}  // namespace

void setContext(std::string_view text) {
    ShortString copy(text);  // text may be the context itself
    std::memcpy(contextBytes, copy.bytes, copy.length);
    contextLength = copy.length;
}

void clearContext() { contextLength = 0; }

std::string_view currentContext() { return {contextBytes, contextLength}; }

CHECKLIB_INTERNAL_COLD ShortString checklib::internal::withContext(std::string_view comment) {
    if (contextLength == 0) return ShortString(comment);
    ShortString text(currentContext());
    if (!comment.empty()) text.append(": ").append(comment);
    return text;
}

}  // namespace checklib
