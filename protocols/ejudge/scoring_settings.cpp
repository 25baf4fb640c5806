// ejudge's settings of a scoring checker, from the environment.
#include "protocols/ejudge/scoring_settings.h"

#include <cstdlib>
#include <string_view>

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr const char* ScoringSetting = "EJUDGE_SCORING_CHECKER";
constexpr const char* MaxScoreSetting = "EJUDGE_MAX_SCORE";

}  // namespace

bool checklib::internal::scoringChecker() {
    const char* value = std::getenv(ScoringSetting);
    return value != nullptr && std::string_view(value) == "1";
}

std::int64_t checklib::internal::maxScore() {
    const char* value = std::getenv(MaxScoreSetting);
    if (value == nullptr || *value == 0) return -1;
    std::int64_t score = 0;
    for (const char* p = value; *p != 0; ++p) {
        if (*p < '0' || *p > '9') return -1;
        score = score * 10 + (*p - '0');
        if (score > INT32_MAX) return -1;
    }
    return score;
}

}  // namespace checklib
