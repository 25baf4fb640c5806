// An interactor's side of the dialogue: the bytes to the contestant's
// program (to each of its processes, where the judge starts several), kept
// in a buffer and written before every wait for a reply and at every way
// out, and how the contestant's output is read: as the dialogue asks for
// it, and after the verdict only for as long as it comes.
#include <cstdio>
#include <cstring>
#include <new>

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

// One contestant process: its input, written through buffer, and whether
// its output's first byte has been waited for. No member has an
// initializer: the one dialogue is a static, zero at start without any
// start-up work, so that a program that holds no dialogue keeps none of it;
// contestant is set for the first count processes of the dialogue alone.
struct Process {
    platform::FileHandle contestant;
    bool writeFailed;  // the process has closed its input: nothing more is sent
    bool opened;       // its stream's first byte has been waited for since its open
    std::size_t used;
    char buffer[64 * 1024];
};

struct Dialogue {
    // Process 0 reads standard output, where the interactor's own printf
    // and std::cout write too: the bytes go through the C stream, with
    // process 0's buffer as its buffer, so that they leave in the order
    // written.
    bool standardOutput;
    bool settling;  // the verdict is known: only extra output is looked for
    std::int64_t settleEnd;
    int count;
    Process processes[MostContestants];
};

Dialogue dialogue;

// The output of processes 1 and on; process 0's is outputStream. Made when
// a process is added (addContestant), so that nothing of them is touched in
// a run of one process.
alignas(InStream) unsigned char moreStreamBytes[(MostContestants - 1) * sizeof(InStream)];

InStream& moreStream(int i) { return std::launder(reinterpret_cast<InStream*>(moreStreamBytes))[i - 1]; }

void flushProcess(int i) {
    Process& process = dialogue.processes[i];
    if (i == 0 && dialogue.standardOutput) {
        flushStandardOutput();
        if (std::ferror(stdout) != 0) process.writeFailed = true;
        return;
    }
    if (process.used == 0) return;
    if (!process.writeFailed && !platform::writeBlock(process.contestant, process.buffer, process.used)) {
        process.writeFailed = true;
    }
    process.used = 0;
}

// Before any read waits, every process has all that was written to it, so
// that none waits for bytes still kept here.
void flushAll() {
    for (int i = 0; i < dialogue.count; ++i) flushProcess(i);
}

// The process whose output the stream is; -1 for another stream.
int processOf(const InStream& stream) {
    if (&stream == &outputStream) return 0;
    for (int i = 1; i < dialogue.count; ++i) {
        if (&stream == &moreStream(i)) return i;
    }
    return -1;
}

ReadStep beforeRead(const InStream& stream, std::intptr_t handle, unsigned char passed) {
    int i = processOf(stream);
    if (i < 0) return ReadStep::ReadOn;
    if (dialogue.settling) {
        std::int64_t left = dialogue.settleEnd - platform::monotonicMilliseconds();
        if (left <= 0) return ReadStep::EndHere;
        unsigned wait = left < SilenceMilliseconds ? static_cast<unsigned>(left) : SilenceMilliseconds;
        return platform::waitReadable(handle, wait) ? ReadStep::ReadOn : ReadStep::EndHere;
    }
    // At the start and after a line end the contestant may be waiting for
    // what the interactor has still to send: its next byte is asked for
    // only when the interactor reads on.
    Process& process = dialogue.processes[i];
    if (!process.opened || passed == '\n') {
        process.opened = true;
        return ReadStep::Pause;
    }
    flushAll();
    return ReadStep::ReadOn;
}

void atVerdict(Verdict, std::string_view) {
    flushAll();
    // The contestants' input ends here, so that one that reads on to its
    // end finishes, and their output is looked at only for what they send
    // now.
    for (int i = 0; i < dialogue.count; ++i) {
        Process& process = dialogue.processes[i];
        if (i == 0 && dialogue.standardOutput) {
            platform::detachStandardOutput();
        } else {
            platform::closeFile(process.contestant);
        }
        process.contestant = platform::NoFile;
        process.writeFailed = true;
    }
    dialogue.settling = true;
    dialogue.settleEnd = platform::monotonicMilliseconds() + SettleMilliseconds;
}

bool othersAtEnd() {
    for (int i = 1; i < dialogue.count; ++i) {
        if (!moreStream(i).atEndAfterBlanks()) return false;
    }
    return true;
}

// Process i, or a Fail that names it.
Process& processAt(int i) {
    if (i < 0 || i >= contestantCount()) {
        finishCheck(Fail, commentOf("no contestant process ", i, ": there are ", contestantCount()).view());
    }
    return dialogue.processes[i];
}

}  // namespace

void checklib::internal::startDialogue(std::intptr_t toContestantHandle, bool isStandardOutput) {
    programKind = ProgramKind::Interactor;
    programSettlement = settleInteraction;
    dialogue.count = 1;
    dialogue.processes[0].contestant = toContestantHandle;
    dialogue.standardOutput = isStandardOutput;
    beforeOutputRead = beforeRead;
    beforeVerdict = atVerdict;
    if (isStandardOutput) {
        platform::binaryStandardOutput();
        std::setvbuf(stdout, dialogue.processes[0].buffer, _IOFBF, sizeof dialogue.processes[0].buffer);
    }
}

void checklib::internal::addContestant(std::intptr_t toHandle, const FileName& shownName, std::intptr_t fromHandle) {
    int i = dialogue.count++;
    dialogue.processes[i].contestant = toHandle;
    moreContestantsAtEnd = othersAtEnd;
    ::new (static_cast<void*>(&moreStream(i))) InStream();
    moreStream(i).openHandle(shownName, OutputRole, fromHandle);
}

int contestantCount() { return dialogue.count == 0 ? 1 : dialogue.count; }

void toContestant(int i, std::string_view text) {
    Process& process = processAt(i);
    if (text.empty() || dialogue.count == 0 || process.writeFailed || process.contestant == platform::NoFile) return;
    if (i == 0 && dialogue.standardOutput) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) process.writeFailed = true;
        return;
    }
    if (text.size() > sizeof process.buffer - process.used) {
        flushProcess(i);
        if (text.size() >= sizeof process.buffer) {
            if (!process.writeFailed && !platform::writeBlock(process.contestant, text.data(), text.size())) {
                process.writeFailed = true;
            }
            return;
        }
    }
    std::memcpy(process.buffer + process.used, text.data(), text.size());
    process.used += text.size();
}

void toContestant(std::string_view text) { toContestant(0, text); }

InStream& fromContestant(int i) {
    processAt(i);
    return i == 0 ? outputStream : moreStream(i);
}

bool contestantInputClosed(int i) { return processAt(i).writeFailed && !dialogue.settling; }

bool contestantInputClosed() { return contestantInputClosed(0); }

}  // namespace checklib
