// A generator's arguments, positional or name=value, and their integers.
#include <cstdint>
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/generation.h"

namespace checklib {

using namespace checklib::internal;

namespace {

int argumentCount = 0;
const char* const* argumentValues = nullptr;

std::string_view argumentAt(int i) { return {argumentValues[i], std::strlen(argumentValues[i])}; }

// An optional - and decimal digits, exactly in 64 bits.
bool integerOf(std::string_view text, std::int64_t& value) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return false;
    std::uint64_t magnitude = 0, limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        unsigned digit = static_cast<unsigned>(c - '0');
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// The value of the last argument name=value; false when none is.
bool namedValue(std::string_view name, std::string_view& value) {
    for (int i = argumentCount - 1; i >= 1; --i) {
        std::string_view argument = argumentAt(i);
        if (argument.size() > name.size() && argument[name.size()] == '=' &&
            std::string_view(argument.data(), name.size()) == name) {
            value = std::string_view(argument.data() + name.size() + 1, argument.size() - name.size() - 1);
            return true;
        }
    }
    return false;
}

template <typename Name>
std::int64_t integerIn(std::string_view text, const Name& name, std::int64_t minimum, std::int64_t maximum) {
    std::int64_t value = 0;
    if (!integerOf(text, value) || value < minimum || value > maximum) {
        ShortString message = commentOf("argument ", name, ": expected an integer in ", minimum, "..", maximum,
                                        ", found \"", text, "\"");
        finishCheck(Fail, message.view());
    }
    return value;
}

}  // namespace

void checklib::internal::keepGeneratorArguments(int argc, const char* const* argv) {
    argumentCount = argc;
    argumentValues = argv;
}

std::string_view positionalArgument(std::size_t position) {
    if (position < 1 || position >= static_cast<std::size_t>(argumentCount)) {
        finishCheck(Fail, commentOf("missing argument ", position));
    }
    return argumentAt(static_cast<int>(position));
}

std::string_view namedArgument(std::string_view name, std::string_view fallback) {
    std::string_view value;
    return namedValue(name, value) ? value : fallback;
}

std::int64_t integerArgument(std::size_t position, std::int64_t minimum, std::int64_t maximum) {
    return integerIn(positionalArgument(position), position, minimum, maximum);
}

std::int64_t integerArgument(std::string_view name, std::int64_t fallback, std::int64_t minimum,
                             std::int64_t maximum) {
    std::string_view value;
    return namedValue(name, value) ? integerIn(value, name, minimum, maximum) : fallback;
}

}  // namespace checklib
