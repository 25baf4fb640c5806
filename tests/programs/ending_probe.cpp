// A program of every kind that ends as its environment says, for the tables
// of how a run ends and where the bytes it writes go (endings_test.cpp).
//
//   PROBE_KIND   checker (the default), validator, interactor or answer
//                (an answer validator)
//   PROBE_STEPS  words, done in order:
//       return         return from main, no verdict given
//       exit           std::exit(3), no verdict given
//       ok             finishCheck(Ok, "")
//       partial        finishPartialCredit(1, 2, "")
//       zero           finishPartialCredit(0, 2, "")
//       pe             finishCheck(PresentationError, "")
//       message        setTeamMessage("hi" and an escape byte)
//       print          printf and std::cout on standard output, unflushed
//       dialogue       toContestant "1", printf "2", toContestant "3",
//                      std::cout "4" with endl, toContestant "5", each a line
//
// A validator's input is empty, and so are an answer validator's files.
#include "checklib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    const char* kind = std::getenv("PROBE_KIND");
    const char* steps = std::getenv("PROBE_STEPS");
    if (kind != nullptr && std::strcmp(kind, "interactor") == 0) {
        startInteracting(argc, argv);
#if !defined(CHECKLIB_PROTOCOL_CMS)
    } else if (kind != nullptr && std::strcmp(kind, "validator") == 0) {
        startValidating(argc, argv);
#endif
#if !defined(CHECKLIB_PROTOCOL_CMS) && !defined(CHECKLIB_PROTOCOL_EJUDGE)
    } else if (kind != nullptr && std::strcmp(kind, "answer") == 0) {
        startValidatingAnswer(argc, argv);
#endif
    } else {
        startChecking(argc, argv);
    }
    std::string_view left = steps == nullptr ? "" : steps;
    while (!left.empty()) {
        std::size_t blank = left.find(' ');
        std::string_view step = left.substr(0, blank);
        left = blank == std::string_view::npos ? "" : left.substr(blank + 1);
        if (step == "return") return 0;
        if (step == "exit") std::exit(3);
        if (step == "ok") finishCheck(Ok, "");
        if (step == "partial") finishPartialCredit(1, 2, "");
        if (step == "zero") finishPartialCredit(0, 2, "");
        if (step == "pe") finishCheck(PresentationError, "");
        if (step == "message") setTeamMessage("hi\x1b");
        if (step == "print") {
            std::printf("debug\n");
            std::cout << "more debug\n";
        }
        if (step == "dialogue") {
            toContestant("1\n");
            std::printf("2\n");
            toContestant("3\n");
            std::cout << "4" << std::endl;
            toContestant("5\n");
        }
    }
    finishCheck(Fail, "the steps ran out");
}
