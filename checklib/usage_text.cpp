// The usage text, naming the program as it was called.
#include "checklib/usage_text.h"

#include "checklib/cold_paths.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

CHECKLIB_INTERNAL_COLD ShortString checklib::internal::usageText(std::string_view synopsis) {
    platform::Name path = platform::programPath();
    std::string_view name(path.bytes, path.length);
    std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    return commentOf("usage: ", name, synopsis);
}

}  // namespace checklib
