// The integers that generator-probe digits=1 writes, and that its test
// checks against their decimal text: every length of integer about its
// bounds, a spread of those below 10^8, and the negatives of all.
#pragma once

#include <cstdint>
#include <vector>

inline std::vector<std::int64_t> digitValues() {
    std::vector<std::int64_t> values;
    for (std::int64_t power = 1; power <= INT64_MAX / 10; power *= 10) {
        for (std::int64_t value : {power - 1, power, power + 1, 10 * power - 1}) values.push_back(value);
    }
    for (std::int64_t i = 0; i < 1200; ++i) values.push_back(i * 83341);
    values.push_back(INT64_MAX);
    for (std::size_t i = 0, count = values.size(); i < count; ++i) values.push_back(-1 - values[i]);
    return values;
}
