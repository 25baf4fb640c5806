// One input validator for a problem of three subtasks: n on the first
// line, then n distinct integers a_1 .. a_n on the second, separated by
// blanks, with each subtask's limits:
//   1. small:  n <= 10,     a_i <= 100
//   2. sorted: n <= 1000,   a_i <= 10^9, the a_i increasing
//   3. full:   n <= 200000, a_i <= 10^9
// The judge says which limits apply through named parameters: max_n, max_a
// and increasing (problemtools' input_validator_flags "max_n=10 max_a=100",
// or --max-n 10 --max-a 100), or the subtask's name (TPS: "--group small"),
// whose limits the other parameters may still change. With none, the full
// limits apply. docs/validators.md shows the package layouts.
#include <vector>

#include "checklib.h"

namespace {

struct Limits {
    std::int64_t maxN = 200000;
    std::int64_t maxA = 1000000000;
    bool increasing = false;
};

Limits limitsOf(std::string_view group) {
    if (group == "small") return {10, 100, false};
    if (group == "sorted") return {1000, 1000000000, true};
    if (group == "full" || group.empty()) return {};
    finishCheck(Fail, commentOf("unknown group ", group));
}

}  // namespace

int main(int argc, char** argv) {
    startValidating(argc, argv, takeParameters);
    Limits limits = limitsOf(parameter<std::string_view>("group", ""));
    limits.maxN = parameter("max_n", limits.maxN);
    limits.maxA = parameter("max_a", limits.maxA);
    limits.increasing = parameter("increasing", limits.increasing);

    std::int64_t n = inputStream.readInteger(1, limits.maxN, "n");
    inputStream.expectChar('\n');
    std::vector<std::int64_t> a(static_cast<std::size_t>(n));
    inputStream.readIntegers(a, 1, limits.maxA, ' ', limits.increasing ? Order::Increasing : Order::Distinct, "a");
    inputStream.expectChar('\n');
    finishCheck(Ok, "");
}
