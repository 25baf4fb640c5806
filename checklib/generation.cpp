// A generator's start-up and its way out, the same on every protocol: the
// stream seeded from the arguments, testOutput on standard output, and at
// the end exit 0, or 1 with the reason on standard error.
#include <cstdio>
#include <cstdlib>

#include "checklib/checklib.h"
#include "checklib/context.h"
#include "checklib/generation.h"
#include "checklib/run_state.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// Every verdict ends here, before any protocol's way out: Ok is success,
// the others a failure with the comment.
void generatorVerdict(Verdict code, std::string_view comment) {
    if (code == Ok) endGenerator(true, "");
    ShortString reason = withContext(comment);
    if (reason.length == 0) reason = commentOf("finishCheck with verdict ", code);
    endGenerator(false, reason.view());
}

bool wayOutTaken = false;  // endGenerator has begun: nothing more is flushed or reported

// A return from main or exit(): a generator's success, once what is
// buffered is out. It ends the process here, before the library's own
// handler, for which a run without a verdict is a failure.
void generatorExit() {
    if (!wayOutTaken) endGenerator(true, "");
}

}  // namespace

void checklib::internal::endGenerator(bool success, std::string_view reason) {
    beforeVerdict = nullptr;  // a failure found on the way out ends here too
    wayOutTaken = true;
    if (!testOutput.flush()) {
        success = false;
        reason = "cannot write the test to standard output";
    }
    if (success) endProcess(0);
    // One line, whatever the reason holds.
    ShortString line("generator failed: ");
    for (char c : reason) {
        unsigned char byte = static_cast<unsigned char>(c);
        line.append(byte < 0x20 || byte == 0x7F ? ' ' : c);
    }
    std::fwrite(line.bytes, 1, line.length, stderr);
    std::fputc('\n', stderr);
    endProcess(1);
}

void startGenerating(int argc, char** argv, OptionReader options) {
    startPlatform(argc, argv);
    programKind = ProgramKind::Generator;
    beforeVerdict = generatorVerdict;
    startTestOutput();
    std::atexit(generatorExit);
    keepGeneratorArguments(argc, argv);
    seedRandom(argc, argv);
    if (!platform::standardStreamWasOpen(platform::StandardOutputStream)) {
        finishCheck(Fail, "standard output is closed: the test has nowhere to go");
    }
    const Arguments& arguments = commandArguments();
    std::size_t first = 0;
    while (options != nullptr && first < arguments.count) {
        std::size_t left = arguments.count - first;
        std::size_t taken = options(left, arguments.at + first);
        if (taken == 0) break;
        first += taken < left ? taken : left;
    }
}

}  // namespace checklib
