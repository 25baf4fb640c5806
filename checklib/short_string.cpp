// Short strings: appending keeps at most 255 bytes.
#include <cstring>

#include "checklib/checklib.h"

namespace checklib {

ShortString& ShortString::append(std::string_view text) {
    std::size_t room = ShortStringCapacity - length;
    std::size_t taken = text.size() < room ? text.size() : room;
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (taken > 0) std::memcpy(bytes + length, text.data(), taken);
    length = static_cast<std::uint8_t>(length + taken);
    return *this;
}

ShortString& ShortString::append(char c) {
    // A full string drops c silently; without the test, length would wrap from 255 to 0.
    if (length < ShortStringCapacity) bytes[length++] = c;
    return *this;
}

}  // namespace checklib
