// Test helpers for the float engine: a number scanned from text with its own
// digit storage, tolerances from texts, and printable names of decisions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "compare/decimal_scanner.h"
#include "compare/float_compare.h"
#include "compare/tolerance.h"

// A token scanned whole, with storage of the given capacity (left
// unwritten until the scanner writes it, so a large one costs nothing).
struct ScannedDecimal {
    explicit ScannedDecimal(std::string_view text, std::size_t capacity = compare::DigitCapacity)
        : storage(new unsigned char[capacity]), scanner(storage.get(), capacity) {
        scanner.start();
        scanner.feed(text);
        isFloat = scanner.finish();
        value = scanner.number();
    }
    ScannedDecimal(const ScannedDecimal&) = delete;

    std::unique_ptr<unsigned char[]> storage;
    compare::DecimalScanner scanner;
    bool isFloat = false;
    compare::Decimal value;
};

// A tolerance from texts; an empty text leaves that value absent. A text
// that does not parse fails the test.
inline compare::Tolerance toleranceOf(std::string_view absolute, std::string_view relative) {
    compare::Tolerance tolerance;
    if (!absolute.empty()) {
        EXPECT_EQ(tolerance.absolute.parse(absolute), compare::ToleranceStatus::Ok) << absolute;
    }
    if (!relative.empty()) {
        EXPECT_EQ(tolerance.relative.parse(relative), compare::ToleranceStatus::Ok) << relative;
    }
    return tolerance;
}

namespace compare {

inline std::ostream& operator<<(std::ostream& out, Decision d) {
    return out << (d == Decision::Within ? "Within" : d == Decision::Outside ? "Outside" : "Undecidable");
}

namespace paths {
inline std::ostream& operator<<(std::ostream& out, FastOutcome f) {
    return out << (f == FastOutcome::Within ? "Within" : f == FastOutcome::Outside ? "Outside" : "Declined");
}
}  // namespace paths

}  // namespace compare

// A long text shown shortened in failure messages.
inline std::string shortened(std::string_view text) {
    if (text.size() <= 60) return std::string(text);
    return std::string(text.substr(0, 40)) + "...(" + std::to_string(text.size()) + " bytes)";
}
