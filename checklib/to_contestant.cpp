// An interactor's side of the dialogue: the bytes to the contestant's
// program, kept in one buffer and written before every wait for its reply
// and at every way out, and how the contestant's output is read: as the
// dialogue asks for it, and after the verdict only for as long as it comes.
#include <cstdio>
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "checklib/settlement.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

namespace {

// After the verdict the contestant's output is read on only while it comes:
// a pause this long ends it, and so does this much time in all (a contestant
// that floods blanks is not read for ever).
constexpr unsigned SilenceMilliseconds = 100;
constexpr std::int64_t SettleMilliseconds = 1000;

struct Dialogue {
    platform::FileHandle contestant = platform::NoFile;
    // The contestant reads standard output, where the interactor's own
    // printf and std::cout write too: the bytes go through the C stream,
    // with buffer as its buffer, so that they leave in the order written.
    bool standardOutput = false;
    bool writeFailed = false;  // the contestant has closed its input: nothing more is sent
    bool opening = true;       // outputStream's first byte is not waited for at its open
    bool settling = false;     // the verdict is known: only extra output is looked for
    std::int64_t settleEnd = 0;
    std::size_t used = 0;
    char buffer[64 * 1024];
};

Dialogue dialogue;

void flushContestant() {
    if (dialogue.standardOutput) {
        flushStandardOutput();
        if (std::ferror(stdout) != 0) dialogue.writeFailed = true;
        return;
    }
    if (dialogue.used == 0) return;
    if (!dialogue.writeFailed && !platform::writeBlock(dialogue.contestant, dialogue.buffer, dialogue.used)) {
        dialogue.writeFailed = true;
    }
    dialogue.used = 0;
}

ReadStep beforeRead(std::intptr_t handle, unsigned char passed) {
    if (dialogue.settling) {
        std::int64_t left = dialogue.settleEnd - platform::monotonicMilliseconds();
        if (left <= 0) return ReadStep::EndHere;
        unsigned wait = left < SilenceMilliseconds ? static_cast<unsigned>(left) : SilenceMilliseconds;
        return platform::waitReadable(handle, wait) ? ReadStep::ReadOn : ReadStep::EndHere;
    }
    // At the start and after a line end the contestant may be waiting for
    // what the interactor has still to send: its next byte is asked for
    // only when the interactor reads on.
    if (dialogue.opening || passed == '\n') {
        dialogue.opening = false;
        return ReadStep::Pause;
    }
    flushContestant();
    return ReadStep::ReadOn;
}

void atVerdict(Verdict, std::string_view) {
    flushContestant();
    // The contestant's input ends here, so that one that reads on to its end
    // finishes, and its output is looked at only for what it sends now.
    if (dialogue.standardOutput) {
        platform::detachStandardOutput();
    } else {
        platform::closeFile(dialogue.contestant);
    }
    dialogue.contestant = platform::NoFile;
    dialogue.writeFailed = true;
    dialogue.settling = true;
    dialogue.settleEnd = platform::monotonicMilliseconds() + SettleMilliseconds;
}

}  // namespace

void checklib::internal::startDialogue(std::intptr_t toContestantHandle, bool isStandardOutput) {
    programKind = ProgramKind::Interactor;
    programSettlement = settleInteraction;
    dialogue.contestant = toContestantHandle;
    dialogue.standardOutput = isStandardOutput;
    beforeOutputRead = beforeRead;
    beforeVerdict = atVerdict;
    if (isStandardOutput) {
        platform::binaryStandardOutput();
        std::setvbuf(stdout, dialogue.buffer, _IOFBF, sizeof dialogue.buffer);
    }
}

void toContestant(std::string_view text) {
    if (text.empty() || dialogue.writeFailed || dialogue.contestant == platform::NoFile) return;
    if (dialogue.standardOutput) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) dialogue.writeFailed = true;
        return;
    }
    if (text.size() > sizeof dialogue.buffer - dialogue.used) {
        flushContestant();
        if (text.size() >= sizeof dialogue.buffer) {
            if (!dialogue.writeFailed && !platform::writeBlock(dialogue.contestant, text.data(), text.size())) {
                dialogue.writeFailed = true;
            }
            return;
        }
    }
    std::memcpy(dialogue.buffer + dialogue.used, text.data(), text.size());
    dialogue.used += text.size();
}

bool contestantInputClosed() { return dialogue.writeFailed && !dialogue.settling; }

}  // namespace checklib
