// Code page 866 text as the console shows it.
#include "platform/code_page_866.h"

#include "platform/platform.h"

namespace checklib::internal::platform {

char32_t unicodeOf866(unsigned char byte) { return CodePage866Shown[byte]; }

char* utf8Of866(unsigned char byte, char* out) {
    char32_t c = CodePage866Shown[byte];
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace checklib::internal::platform
