// What the console shows of a code page 866 text: its UTF-8, as the
// library writes it to a terminal or a pipe (the code page's table has
// tests of its own).
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

inline std::string shownOnConsole(std::string_view cp866Text) {
    std::string utf8;
    char cell[3];
    for (unsigned char c : cp866Text) utf8.append(cell, checklib::internal::platform::utf8Of866(c, cell));
    return utf8;
}
