// The text rules of the Windows layer.
#include "platform/windows_text.h"

#include "platform/platform.h"

namespace checklib::internal::platform {

std::uint16_t consoleAttribute(std::uint16_t start, int colour) {
    return static_cast<std::uint16_t>((start & 0xF0) | (colour & 0x0F));
}

const char16_t* commandTailOf(const char16_t* commandLine) {
    const char16_t* p = commandLine;
    if (*p == u'"') {
        ++p;
        while (*p != 0 && *p != u'"') ++p;
        if (*p == u'"') ++p;
        return p;
    }
    while (*p != 0 && *p != u' ' && *p != u'\t') ++p;
    return p;
}

std::size_t codePage866Of(const char16_t* text, std::size_t length, char* out) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < length; ++i) {
        char16_t unit = text[i];
        unsigned char byte = '?';
        if (unit < 0x80) {
            byte = static_cast<unsigned char>(unit);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the first 65536: one '?'
        } else {
            for (unsigned b = 128; b < 256; ++b) {
                if (unicodeOf866(static_cast<unsigned char>(b)) == unit) {
                    byte = static_cast<unsigned char>(b);
                    break;
                }
            }
        }
        out[written++] = static_cast<char>(byte);
    }
    return written;
}

char16_t nameUnitOf866(unsigned char byte) {
    return byte < 0x80 ? static_cast<char16_t>(byte) : static_cast<char16_t>(unicodeOf866(byte));
}

}  // namespace checklib::internal::platform
