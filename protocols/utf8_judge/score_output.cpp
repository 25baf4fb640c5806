// The score on standard output, checked all the way to the system.
#include "protocols/utf8_judge/score_output.h"

#include <cstdio>

#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

bool checklib::internal::writeScore(const JudgeText& text) {
    if (!platform::standardStreamWasOpen(platform::StandardOutputStream)) return false;
    writeToStandardOutput(text);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

}  // namespace checklib
