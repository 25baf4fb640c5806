// The score on the judge's standard output, kept from the program's own
// prints and checked all the way to the system.
#include "protocols/utf8_judge/score_output.h"

#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

platform::FileHandle scoreChannel = platform::NoFile;

}  // namespace

void checklib::internal::keepScoreChannel(bool ontoStandardError) {
    scoreChannel = platform::keepStandardOutput(ontoStandardError);
}

bool checklib::internal::writeScore(const JudgeText& text) {
    if (scoreChannel == platform::NoFile) return false;
    std::string_view bytes = text.view();
    return platform::writeTextBlock(scoreChannel, bytes.data(), bytes.size());
}

}  // namespace checklib
