// The command line and names on Windows: the command tail from
// GetCommandLineW, the program's path from GetModuleFileNameW, each kept as
// UTF-16 for opening and as code page 866 for texts.
#include "platform/windows_system.h"

#include <cstring>

#include "platform/platform.h"
#include "platform/windows_parts.h"
#include "platform/windows_text.h"

namespace checklib::internal::platform {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wide characters");

// The longest command line and path Windows has, with its terminating zero.
constexpr std::size_t LongestText = 32768;

// The command tail with every separator turned into a zero, so that each
// argument is a zero-terminated UTF-16 name in place; its code page 866 form
// at the same offsets, each argument zero-terminated there too.
char16_t tail[LongestText];
char tail866[LongestText];
std::size_t tailLength = 0;
int tailArguments = 0;

wchar_t path[LongestText];
char path866[LongestText];
std::size_t path866Length = 0;

}  // namespace

void commandLineStart() {
    const char16_t* line = reinterpret_cast<const char16_t*>(GetCommandLineW());
    const char16_t* from = line == nullptr ? u"" : commandTailOf(line);
    tailLength = 0;
    while (from[tailLength] != 0 && tailLength < LongestText - 1) {
        char16_t unit = from[tailLength];
        tail[tailLength++] = separatesArguments(unit) ? 0 : unit;
    }
    tail[tailLength] = 0;
    tailArguments = 0;
    for (std::size_t i = 0; i < tailLength;) {
        if (tail[i] == 0) {
            tail866[i++] = 0;
            continue;
        }
        std::size_t end = i;
        while (tail[end] != 0) ++end;
        std::size_t written = codePage866Of(tail + i, end - i, tail866 + i);
        std::memset(tail866 + i + written, 0, end - i - written);
        ++tailArguments;
        i = end;
    }
    tail866[tailLength] = 0;

    DWORD length = GetModuleFileNameW(nullptr, path, LongestText);
    if (length == 0 || length >= LongestText) length = 0;
    path[length] = 0;
    path866Length = codePage866Of(reinterpret_cast<const char16_t*>(path), length, path866);
    path866[path866Length] = 0;
}

Name nameOf(const char* zeroTerminated) {
    Name name;
    name.bytes = zeroTerminated;
    name.length = std::strlen(zeroTerminated);
    return name;
}

int argumentCount() { return tailArguments; }

Name argumentAt(int n) {
    // Asked in turn, the search goes on from the argument found last.
    static int lastIndex = 0;
    static std::size_t lastAt = 0;
    if (n < 1) return nameOf("");
    if (lastIndex >= n) {
        lastIndex = 0;
        lastAt = 0;
    }
    int index = lastIndex;
    for (std::size_t i = index == 0 ? 0 : lastAt + 1; i < tailLength; ++i) {
        if (tail[i] == 0 || (i > 0 && tail[i - 1] != 0)) continue;
        if (++index != n) continue;
        lastIndex = index;
        lastAt = i;
        Name found;
        found.bytes = tail866 + i;
        found.length = std::strlen(tail866 + i);
        found.native = tail + i;
        return found;
    }
    return nameOf("");
}

Name programPath() {
    Name name;
    name.bytes = path866;
    name.length = path866Length;
    name.native = path;
    return name;
}

}  // namespace checklib::internal::platform
