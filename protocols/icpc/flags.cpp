#include "protocols/icpc/flags.h"

namespace checklib {

void internal::takeFlags(const Arguments& arguments, std::size_t first, OptionReader options) {
    std::size_t next = first;
    while (next < arguments.count) {
        std::size_t left = arguments.count - next;
        std::size_t taken = options == nullptr ? 0 : options(left, arguments.at + next);
        if (taken == 0) finishCheck(Fail, commentOf("unknown argument \"", arguments.at[next], "\"").view());
        next += taken < left ? taken : left;
    }
}

}  // namespace checklib
