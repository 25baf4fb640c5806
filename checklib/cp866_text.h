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

namespace cp866_detail {

// Never defined and not constexpr: reaching it makes the compilation fail.
void characterNotInCodePage866();

// Code page 866 bytes 0xB0-0xDF (box drawing) and 0xF0-0xFF, as code points.
// The Cyrillic letters 0x80-0xAF and 0xE0-0xEF follow from their code points.
constexpr char16_t Upper[64] = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

consteval unsigned char byteOf(char32_t code) {
    if (code < 0x80) return static_cast<unsigned char>(code);
    if (code >= 0x0410 && code <= 0x043F) return static_cast<unsigned char>(0x80 + (code - 0x0410));
    if (code >= 0x0440 && code <= 0x044F) return static_cast<unsigned char>(0xE0 + (code - 0x0440));
    for (int i = 0; i < 64; ++i) {
        if (Upper[i] == code) return static_cast<unsigned char>(i < 48 ? 0xB0 + i : 0xF0 + (i - 48));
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
