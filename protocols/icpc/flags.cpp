#include "protocols/icpc/flags.h"

namespace checklib {

namespace {

// How many flags the option reader is shown at a time: more than any one
// option takes.
constexpr std::size_t FlagWindow = 64;

}  // namespace

void internal::takeFlags(const Arguments& arguments, std::size_t first, OptionReader options) {
    // The reader sees the flags from next on with the empty arguments left
    // out, as though the judge had passed none: a window of them, with the
    // argument each one came from, made anew after each option.
    std::string_view window[FlagWindow];
    std::size_t from[FlagWindow];
    std::size_t next = first;
    for (;;) {
        std::size_t shown = 0;
        for (std::size_t i = next; i < arguments.count && shown < FlagWindow; ++i) {
            if (arguments.at[i].empty()) continue;
            window[shown] = arguments.at[i];
            from[shown++] = i;
        }
        if (shown == 0) return;
        std::size_t taken = options == nullptr ? 0 : options(shown, window);
        if (taken == 0) finishCheck(Fail, commentOf("unknown argument \"", window[0], "\"").view());
        next = taken < shown ? from[taken] : from[shown - 1] + 1;
    }
}

}  // namespace checklib
