// A checker that gives the verdict an interactor wrote in its output file:
// ejudge runs the problem's checker on that file once the interactor has
// exited 0, and a scoring problem takes the test's score from the checker.
#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"

namespace checklib {

namespace {

// The comment after the verdict's name: nothing, or what follows ": ".
// False when something else follows the name.
bool commentAfter(std::string_view rest, std::string_view& comment) {
    if (!rest.empty() && !rest.starts_with(": ")) return false;
    if (!rest.empty()) rest.remove_prefix(2);
    comment = rest;
    return true;
}

// A whole number of 1 to 10 decimal digits, at most INT32_MAX, at the
// start of text, which moves past it.
bool takeNumber(std::string_view& text, int& value) {
    std::int64_t number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 11) {
        number = number * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || digits > 10 || number > INT32_MAX) return false;
    value = static_cast<int>(number);
    text.remove_prefix(digits);
    return true;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

void finishWithInteractorVerdict() {
    if (!outputStream.opened) finishCheck(Fail, "the interactor wrote no output file");
    if (outputStream.atEndAfterBlanks()) finishCheck(Fail, "the interactor's output file is empty");
    std::string_view line = outputStream.readLongLine();
    std::string_view rest = line, comment;
    struct Named {
        std::string_view name;
        Verdict code;
    };
    static constexpr Named Plain[] = {
        {"accepted", Ok},
        {"wrong answer", WrongAnswer},
        {"presentation error", PresentationError},
    };
    for (const Named& named : Plain) {
        std::string_view after = rest;
        if (takePrefix(after, named.name) && commentAfter(after, comment)) finishCheck(named.code, comment);
    }
    int points = 0, outOf = 0;
    if (takePrefix(rest, "partial credit, points ") && takeNumber(rest, points) && takePrefix(rest, " of ") &&
        takeNumber(rest, outOf) && commentAfter(rest, comment)) {
        finishPartialCredit(points, outOf, comment);
    }
    ShortString shown("the interactor's output file holds no verdict: \"");
    appendShownBytes(shown, {line.data(), line.size() > 64 ? 64 : line.size()});
    shown.append(line.size() > 64 ? "...\"" : "\"");
    finishCheck(Fail, shown);
}

}  // namespace checklib
