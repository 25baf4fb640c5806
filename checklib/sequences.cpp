// Sequences: count numbers in one call, strictly, with their separator,
// their bounds and an order, each failure naming the element.
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "checklib/checklib.h"
#include "checklib/constraints.h"

namespace checklib {

using namespace checklib::internal;

namespace {

std::uint64_t hashOf(std::int64_t value) { return static_cast<std::uint64_t>(value) * 0x9E3779B97F4A7C15u; }
std::uint64_t hashOf(Real value) {
    return (value.significand ^ value.signExponent * 0xC2B2AE3D27D4EB4Fu) * 0x9E3779B97F4A7C15u;
}

// The values read so far, for Distinct and permutations: a bitmap over the
// range when it is at most 64 times the count (integers), else an
// open-addressing table of twice the count holding each value's element
// (0 for a free slot), so that no value is kept twice.
template <typename Value>
class SeenValues {
public:
    SeenValues(std::span<Value> values, std::int64_t minimum, std::uint64_t span) : values_(values), minimum_(minimum) {
        if (values.empty()) return;  // not asked for
        if (span / 64 <= values.size()) {
            words_ = static_cast<std::uint64_t*>(std::calloc(span / 64 + 1, sizeof(std::uint64_t)));
        } else {
            if (values.size() >= (std::size_t{1} << 31)) finishCheck(Fail, "too many values to check for repeats");
            slots_ = 2;
            while (slots_ < 2 * values.size()) slots_ *= 2;
            table_ = static_cast<std::uint32_t*>(std::calloc(slots_, sizeof(std::uint32_t)));
        }
        if (words_ == nullptr && table_ == nullptr) finishCheck(Fail, "no memory to check a sequence's values");
    }
    SeenValues(const SeenValues&) = delete;
    SeenValues& operator=(const SeenValues&) = delete;

    // Given back by hand, not by a destructor: a destructor across the
    // reads would bring the exception runtime's unwinding into every
    // program (the reads end the run on failure, nothing unwinds).
    void release() {
        std::free(words_);
        std::free(table_);
        words_ = nullptr;
        table_ = nullptr;
    }

    // Adds element index (0-based, read into values): 0 when its value is
    // new, else the element, 1-based, where it appeared first.
    std::size_t add(std::size_t index) {
        Value value = values_[index];
        if (words_ != nullptr) {
            if constexpr (std::is_same_v<Value, std::int64_t>) {
                std::uint64_t at = static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(minimum_);
                std::uint64_t bit = std::uint64_t{1} << (at % 64);
                if ((words_[at / 64] & bit) == 0) {
                    words_[at / 64] |= bit;
                    return 0;
                }
                for (std::size_t i = 0; i < index; ++i) {
                    if (values_[i] == value) return i + 1;
                }
            }
            return index + 1;
        }
        std::size_t slot = static_cast<std::size_t>(hashOf(value) >> 20) & (slots_ - 1);
        while (table_[slot] != 0) {
            if (values_[table_[slot] - 1] == value) return table_[slot];
            slot = (slot + 1) & (slots_ - 1);
        }
        table_[slot] = static_cast<std::uint32_t>(index + 1);
        return 0;
    }

private:
    std::span<Value> values_;
    std::int64_t minimum_;
    std::uint64_t* words_ = nullptr;
    std::uint32_t* table_ = nullptr;
    std::size_t slots_ = 0;
};

// The order's failure for element index (0-based), or an empty text.
template <typename Value>
ShortString orderFailure(std::span<Value> values, std::size_t index, Order order, SeenValues<Value>* seen) {
    Value value = values[index];
    if (order == Order::Distinct) {
        std::size_t first = seen->add(index);
        if (first != 0) return commentOf(value, " already appeared as element ", first);
    } else if (index > 0) {
        Value before = values[index - 1];
        if (order == Order::NonDecreasing && value < before) {
            return commentOf(value, " is less than element ", index, ", ", before);
        }
        if (order == Order::Increasing && !(value > before)) {
            return commentOf(value, " is not greater than element ", index, ", ", before);
        }
    }
    return ShortString();
}

}  // namespace

// The element just read is refused: its token is the length bytes before
// cur, which lie in memory still (a number's token is kept in one piece
// with the byte after it).
void InStream::failOnElement(std::size_t length, std::string_view message) {
    const unsigned char* end = curByte();
    strictFail(end == nullptr ? nullptr : end - length, message);
}

void InStream::readIntegers(std::span<std::int64_t> values, std::int64_t minimum, std::int64_t maximum,
                            char separator, Order order, ValueName name) {
    if (values.empty()) return;
    readIntegersStrictly();
    std::uint64_t span = static_cast<std::uint64_t>(maximum) - static_cast<std::uint64_t>(minimum);
    SeenValues<std::int64_t> seen(order == Order::Distinct ? values : values.first(0), minimum,
                                  order == Order::Distinct ? span : 0);
    readName_ = &name;
    for (std::size_t i = 0; i < values.size(); ++i) {
        element_ = static_cast<std::int64_t>(i + 1);
        if (i > 0) passSeparator(separator);
        std::int64_t value = readCanonicalInteger(minimum, maximum, &name);
        values[i] = value;
        if (order == Order::Any) continue;
        ShortString failure = orderFailure(values, i, order, &seen);
        if (failure.length != 0) failOnElement(integerToText(value).length, failure.view());
    }
    seen.release();
    readName_ = nullptr;
    element_ = 0;
    if (boundsRecording != nullptr) {
        std::int64_t smallest = values[0], largest = values[0];
        for (std::int64_t value : values) {
            smallest = value < smallest ? value : smallest;
            largest = value > largest ? value : largest;
        }
        recordIntegers(name, minimum, maximum, smallest, largest);
    }
}

void InStream::readPermutation(std::span<std::int64_t> values, char separator, ValueName name) {
    if (values.empty()) return;
    readIntegersStrictly();
    auto count = static_cast<std::int64_t>(values.size());
    SeenValues<std::int64_t> seen(values, 1, values.size() - 1);  // a bitmap of one bit per value
    readName_ = &name;
    for (std::size_t i = 0; i < values.size(); ++i) {
        element_ = static_cast<std::int64_t>(i + 1);
        if (i > 0) passSeparator(separator);
        std::int64_t value = readCanonicalInteger(1, count, &name);
        values[i] = value;
        ShortString failure = orderFailure(values, i, Order::Distinct, &seen);
        if (failure.length != 0) failOnElement(integerToText(value).length, failure.view());
    }
    seen.release();
    readName_ = nullptr;
    element_ = 0;
    // Every value of 1..count appeared: both bounds are reached.
    if (boundsRecording != nullptr) recordIntegers(name, 1, count, 1, count);
}

void InStream::readReals(std::span<Real> values, std::string_view minimum, std::string_view maximum,
                         std::size_t minDigits, std::size_t maxDigits, char separator, Order order, ValueName name) {
    if (values.empty()) return;
    SeenValues<Real> seen(order == Order::Distinct ? values : values.first(0), 0, ~std::uint64_t{0});
    readName_ = &name;
    for (std::size_t i = 0; i < values.size(); ++i) {
        element_ = static_cast<std::int64_t>(i + 1);
        if (i > 0) passSeparator(separator);
        std::size_t length = 0;
        values[i] = readStrictReal(minimum, maximum, minDigits, maxDigits, &name, &length);
        if (order == Order::Any) continue;
        ShortString failure = orderFailure(values, i, order, &seen);
        if (failure.length != 0) failOnElement(length, failure.view());
    }
    seen.release();
    readName_ = nullptr;
    element_ = 0;
}

}  // namespace checklib
