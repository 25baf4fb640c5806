// compare's options from the command line, from the build and from ejudge's
// environment.
#include "compare/options.h"

#include <cstdlib>

// one-file setting: the options built into compare, for judges that pass no
// arguments (CMS, ejudge), such as "float_tolerance 1e-6 case_sensitive";
// set them in the quotes below or with -DCOMPARE_OPTIONS='"..."'.
#ifndef COMPARE_OPTIONS
#define COMPARE_OPTIONS ""
#endif
// end of the one-file setting

CompareOptions compareOptions;

namespace {

[[noreturn]] void optionFails(std::string_view what, std::string_view option) {
    finishCheck(Fail, commentOf("compare: ", what, " \"", option, "\""));
}

// Sets one tolerance, or both, from the text after its flag.
void takeTolerance(std::string_view flag, const std::string_view* arguments, std::size_t count, bool absolute,
                   bool relative) {
    if (count < 2) optionFails("a value must follow", flag);
    compare::Tolerance& tolerance = compareOptions.tolerance;
    if ((absolute && tolerance.absolute.present()) || (relative && tolerance.relative.present()))
        optionFails("a tolerance is given twice by", flag);
    compare::ToleranceValue value;
    switch (value.parse(arguments[1])) {
        case compare::ToleranceStatus::Ok:
            break;
        case compare::ToleranceStatus::NotAFloat:
            optionFails("not a float: the value of", flag);
        case compare::ToleranceStatus::Negative:
            optionFails("a negative value for", flag);
        case compare::ToleranceStatus::OutOfRange:
            optionFails("too many digits or too large an exponent: the value of", flag);
    }
    if (absolute) tolerance.absolute = value;
    if (relative) tolerance.relative = value;
}

}  // namespace

std::size_t readCompareOption(std::size_t count, const std::string_view* arguments) {
    if (count == 0) return 0;
    std::string_view flag = arguments[0];
    if (flag == "case_sensitive") {
        compareOptions.caseSensitive = true;
        return 1;
    }
    if (flag == "space_change_sensitive") {
        compareOptions.spaceChangeSensitive = true;
        return 1;
    }
    if (flag == "float_tolerance") {
        if (compareOptions.hasTolerance()) optionFails("float_tolerance comes with another tolerance:", flag);
        takeTolerance(flag, arguments, count, true, true);
        compareOptions.floatTolerance = true;
        return 2;
    }
    bool absolute = flag == "float_absolute_tolerance", relative = flag == "float_relative_tolerance";
    if (absolute || relative) {
        if (compareOptions.floatTolerance) optionFails("float_tolerance comes with another tolerance:", flag);
        takeTolerance(flag, arguments, count, absolute, relative);
        return 2;
    }
    return 0;
}

void readBuiltInOptions() {
    // The built-in text split at blanks, as a command line would be.
    constexpr std::string_view BuiltIn = COMPARE_OPTIONS;
    constexpr std::size_t MaxWords = 16;
    std::string_view words[MaxWords];
    std::size_t count = 0;
    for (std::size_t i = 0; i < BuiltIn.size();) {
        while (i < BuiltIn.size() && BuiltIn[i] == ' ') ++i;
        std::size_t start = i;
        while (i < BuiltIn.size() && BuiltIn[i] != ' ') ++i;
        if (i > start) {
            if (count == MaxWords) {
                optionFails("too many built-in options at", {BuiltIn.data() + start, BuiltIn.size() - start});
            }
            words[count++] = {BuiltIn.data() + start, i - start};
        }
    }
    for (std::size_t first = 0; first < count;) {
        std::size_t taken = readCompareOption(count - first, words + first);
        if (taken == 0) optionFails("unknown built-in option", words[first]);
        first += taken;
    }
}

void readEnvironmentOptions() {
    // ejudge sets EJUDGE=1 for every checker it runs; elsewhere (a shell,
    // another judge) a stray EPS is not taken.
    const char* ejudge = std::getenv("EJUDGE");
    if (ejudge == nullptr || std::string_view(ejudge) != "1") return;
    const char* eps = std::getenv("EPS");
    bool absolute = std::getenv("ABSOLUTE") != nullptr;
    if (eps == nullptr) {
        if (absolute) optionFails("ABSOLUTE is set without", "EPS");
        return;
    }
    // EPS alone: within EPS absolutely or relatively, whichever holds; with
    // ABSOLUTE: absolutely only.
    if (compareOptions.hasTolerance()) optionFails("a tolerance is given twice by", "EPS");
    const std::string_view words[2] = {"EPS", eps};
    takeTolerance("EPS", words, 2, true, !absolute);
    compareOptions.floatTolerance = !absolute;
}
