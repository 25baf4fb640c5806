// The flags that the ICPC judges add to a checker's or an interactor's own
// (case_sensitive, space_change_sensitive): noted wherever they stand among
// the flags, and asked for by the program.
#include "checklib/checklib.h"
#include "checklib/start_up.h"

namespace checklib {

namespace {

bool caseSensitiveGiven = false;
bool spaceChangeSensitiveGiven = false;

}  // namespace

bool checklib::internal::noteJudgeFlag(std::string_view argument) {
    if (argument == "case_sensitive") {
        caseSensitiveGiven = true;
        return true;
    }
    if (argument == "space_change_sensitive") {
        spaceChangeSensitiveGiven = true;
        return true;
    }
    return false;
}

bool caseSensitive() { return caseSensitiveGiven; }

bool spaceChangeSensitive() { return spaceChangeSensitiveGiven; }

}  // namespace checklib
