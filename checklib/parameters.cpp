// Named parameters from the command line: name=value, --name value,
// --name=value and --name, kept as the start-up's option reader takes them
// and asked for by name.
#include <cstdint>

#include "checklib/checklib.h"
#include "checklib/number_syntax.h"
#include "checklib/run_state.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::size_t MaxParameters = 64;

struct Given {
    std::string_view name;
    std::string_view value;
    bool hasValue = false;
    bool asked = false;
};

Given given[MaxParameters];
std::size_t givenCount = 0;

// Names are the same when "-" and "_" are taken as one byte.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '-' ? '_' : a[i], y = b[i] == '-' ? '_' : b[i];
        if (x != y) return false;
    }
    return true;
}

// At the way out: a parameter given that no one asked for is a misspelt
// or stale one, which would otherwise change nothing without a word.
void checkEveryParameterAsked() {
    parametersAtWayOut = nullptr;
    for (std::size_t i = 0; i < givenCount; ++i) {
        if (!given[i].asked) finishCheck(Fail, commentOf("unknown parameter ", given[i].name));
    }
}

void keep(std::string_view name, std::string_view value, bool hasValue) {
    if (name.empty()) finishCheck(Fail, "a parameter without a name");
    for (std::size_t i = 0; i < givenCount; ++i) {
        if (sameName(given[i].name, name)) finishCheck(Fail, commentOf("parameter ", name, " given twice"));
    }
    if (givenCount == MaxParameters) finishCheck(Fail, commentOf("more than ", MaxParameters, " parameters"));
    given[givenCount++] = Given{name, value, hasValue, false};
    parametersAtWayOut = checkEveryParameterAsked;
}

// The given parameter of the name, marked as asked; null when not given.
const Given* find(std::string_view name) {
    for (std::size_t i = 0; i < givenCount; ++i) {
        if (sameName(given[i].name, name)) {
            given[i].asked = true;
            return &given[i];
        }
    }
    return nullptr;
}

[[noreturn]] void malformed(std::string_view name, std::string_view value, std::string_view what) {
    finishCheck(Fail, commentOf("parameter ", name, ": \"", value, "\" ", what));
}

const Given* valued(std::string_view name) {
    const Given* parameter = find(name);
    if (parameter != nullptr && !parameter->hasValue) finishCheck(Fail, commentOf("parameter ", name, " needs a value"));
    return parameter;
}

// The bytes of text from at on, and the first count of them, without the
// checks of substr, which could throw.
std::string_view after(std::string_view text, std::size_t at) { return {text.data() + at, text.size() - at}; }
std::string_view first(std::string_view text, std::size_t count) { return {text.data(), count}; }

}  // namespace

std::size_t takeParameters(std::size_t count, const std::string_view* arguments) {
    std::string_view argument = arguments[0];
    auto startsWithDashes = [](std::string_view text) { return text.size() >= 2 && text[0] == '-' && text[1] == '-'; };
    if (argument.size() > 2 && startsWithDashes(argument)) {
        std::string_view body = after(argument, 2);
        std::size_t equals = body.find('=');
        if (equals != std::string_view::npos) {
            keep(first(body, equals), after(body, equals + 1), true);
            return 1;
        }
        // The next argument is the value unless it is a parameter itself.
        std::size_t next = count >= 2 ? arguments[1].find('=') : 0;
        if (count >= 2 && !startsWithDashes(arguments[1]) && (next == 0 || next == std::string_view::npos)) {
            keep(body, arguments[1], true);
            return 2;
        }
        keep(body, {}, false);
        return 1;
    }
    std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos || equals == 0) return 0;
    keep(first(argument, equals), after(argument, equals + 1), true);
    return 1;
}

std::int64_t checklib_detail::integerParameter(std::string_view name, std::int64_t defaultValue,
                                               std::int64_t minimum, std::int64_t maximum) {
    const Given* parameter = valued(name);
    if (parameter == nullptr) return defaultValue;
    std::int64_t value = 0;
    if (!integerFromText(parameter->value, value)) malformed(name, parameter->value, "is not an integer");
    if (value < minimum || value > maximum) {
        malformed(name, parameter->value, commentOf("is not in ", minimum, "..", maximum).view());
    }
    return value;
}

std::uint64_t checklib_detail::unsignedParameter(std::string_view name, std::uint64_t defaultValue,
                                                 std::uint64_t maximum) {
    const Given* parameter = valued(name);
    if (parameter == nullptr) return defaultValue;
    std::uint64_t value = 0;
    bool digits = !parameter->value.empty();
    for (char c : parameter->value) {
        unsigned digit = static_cast<unsigned>(c - '0');
        if (c < '0' || c > '9' || value > (maximum - digit) / 10) {
            digits = false;
            break;
        }
        value = value * 10 + digit;
    }
    if (!digits) malformed(name, parameter->value, commentOf("is not an integer in 0..", maximum).view());
    return value;
}

bool checklib_detail::flagParameter(std::string_view name, bool defaultValue) {
    const Given* parameter = find(name);
    if (parameter == nullptr) return defaultValue;
    if (!parameter->hasValue) return true;
    std::string_view value = parameter->value;
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    malformed(name, value, "is not true, false, 1 or 0");
}

Real checklib_detail::realParameter(std::string_view name, Real defaultValue) {
    const Given* parameter = valued(name);
    if (parameter == nullptr) return defaultValue;
    Conversion conversion = textToReal(parameter->value);
    if (parameter->value.empty() || conversion.errorPosition != 0) {
        malformed(name, parameter->value, "is not a real number");
    }
    return conversion.value;
}

std::string_view checklib_detail::textParameter(std::string_view name, std::string_view defaultValue) {
    const Given* parameter = valued(name);
    return parameter == nullptr ? defaultValue : parameter->value;
}

}  // namespace checklib
