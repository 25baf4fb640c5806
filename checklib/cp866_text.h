// Code page 866 texts written as UTF-8 in the source, so that the code shows
// the Russian it sends.
//
//     constexpr auto Missing = cp866("Отсутствует файл ");  // at namespace scope, or
//     finishCheck(Fail, cp866("ОШИБКА"));                   // inline in a call
//
// cp866 is consteval: it runs only at compile time and returns a
// Cp866Text<N> (N the literal's size), which holds the code page 866 bytes,
// no terminating zero, and converts to std::string_view (also view()). A
// character that code page 866 does not have, or malformed UTF-8, stops the
// compilation with a call to characterNotInCodePage866.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/code_page_866.h"

// The library's own, kept out of the names a checker may use.
namespace checklib::internal {

namespace cp866_detail {

// Never defined and not constexpr: reaching it makes the compilation fail.
void characterNotInCodePage866();

// Bytes below 0x80 are ASCII here (a text's own control bytes stay what
// they are); from 0x80 on, the byte whose character the code page table
// shows.
consteval unsigned char byteOf(char32_t code) {
    if (code < 0x80) return static_cast<unsigned char>(code);
    for (int byte = 0x80; byte < 0x100; ++byte) {
        if (platform::CodePage866Shown[byte] == code) return static_cast<unsigned char>(byte);
    }
    characterNotInCodePage866();
    return 0;
}

}  // namespace cp866_detail

template <std::size_t N>
struct Cp866Text {
    char bytes[N] = {};
    std::size_t length = 0;

    constexpr std::string_view view() const { return {bytes, length}; }
    constexpr operator std::string_view() const { return view(); }
};

template <std::size_t N>
consteval Cp866Text<N> cp866(const char (&utf8)[N]) {
    Cp866Text<N> text;
    std::size_t i = 0;
    while (i + 1 < N) {  // utf8[N - 1] is the terminating zero
        unsigned char lead = static_cast<unsigned char>(utf8[i++]);
        char32_t code = lead;
        int more = 0;
        if (lead >= 0xF0) {
            code = lead & 0x07;
            more = 3;
        } else if (lead >= 0xE0) {
            code = lead & 0x0F;
            more = 2;
        } else if (lead >= 0xC0) {
            code = lead & 0x1F;
            more = 1;
        } else if (lead >= 0x80) {
            cp866_detail::characterNotInCodePage866();  // a stray continuation byte
        }
        for (; more > 0; --more) {
            unsigned char next = i + 1 < N ? static_cast<unsigned char>(utf8[i]) : 0;
            if ((next & 0xC0) != 0x80) cp866_detail::characterNotInCodePage866();
            code = (code << 6) | (next & 0x3F);
            ++i;
        }
        text.bytes[text.length++] = static_cast<char>(cp866_detail::byteOf(code));
    }
    return text;
}

}  // namespace checklib::internal
