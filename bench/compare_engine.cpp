// Times the float engine on the benchmark case: the answer printed with
// %.17g, the team's value with %.15g of the same value times 1 + 1e-10, and
// float_tolerance 1e-6 (absolute and relative). Prints the time per token
// scanned and per decision, on a million pairs held in memory.
//
//     cmake --build build/bench --target compare_engine_bench && build/bench/bin/compare_engine_bench
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "compare/decimal_scanner.h"
#include "compare/float_compare.h"
#include "compare/tolerance.h"

namespace {

using Clock = std::chrono::steady_clock;

double nanosecondsPer(Clock::time_point start, Clock::time_point end, std::size_t count) {
    return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(count);
}

}  // namespace

int main() {
    constexpr std::size_t Pairs = 1000000;
    std::mt19937_64 random(1);
    std::vector<std::string> teams, answers;
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < Pairs; ++i) {
        double x = std::ldexp(static_cast<double>(random() >> 11) / 9007199254740992.0 + 0.5,
                              static_cast<int>(random() % 60) - 30);
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", x);
        answers.emplace_back(text);
        std::snprintf(text, sizeof text, "%.15g", x * (1 + 1e-10));
        teams.emplace_back(text);
        bytes += answers.back().size() + teams.back().size();
    }
    static compare::DigitStorage teamStorage, answerStorage;
    compare::DecimalScanner teamScanner(teamStorage), answerScanner(answerStorage);
    compare::Tolerance tolerance;
    tolerance.absolute.parse("1e-6");
    tolerance.relative.parse("1e-6");

    // Scanning: both tokens of every pair.
    std::vector<compare::Decimal> teamValues(Pairs), answerValues(Pairs);
    Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < Pairs; ++i) {
        teamScanner.start();
        teamScanner.feed(teams[i]);
        teamScanner.finish();
        teamValues[i] = teamScanner.number();
        answerScanner.start();
        answerScanner.feed(answers[i]);
        answerScanner.finish();
        answerValues[i] = answerScanner.number();
    }
    Clock::time_point scanned = Clock::now();

    // Deciding: every pair, a few times over.
    constexpr int Rounds = 10;
    std::size_t within = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (std::size_t i = 0; i < Pairs; ++i) {
            within += compare::compareFloats(teamValues[i], answerValues[i], tolerance) == compare::Decision::Within;
        }
    }
    Clock::time_point decided = Clock::now();

    std::printf("scan:     %.1f ns per token (%.2f ns per byte)\n", nanosecondsPer(start, scanned, 2 * Pairs),
                nanosecondsPer(start, scanned, bytes));
    std::printf("decision: %.1f ns per pair (%zu of %zu within)\n", nanosecondsPer(scanned, decided, Rounds * Pairs),
                within, Rounds * Pairs);
    return within == Rounds * Pairs ? 0 : 1;
}
