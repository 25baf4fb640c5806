// The passes of a multi-pass problem on the ICPC judges: the judge runs
// the contestant again with nextpass.in, written by the last run, as the
// input, and keeps every other file of the feedback dir. The library keeps
// the pass's number there, in checklib_pass.txt, written only when a run
// asks for a next pass, so that a problem of one pass finds nothing of it.
#include "protocols/icpc/passes.h"

#include <cstdint>
#include <string_view>

#include "checklib/checklib.h"
#include "checklib/run_state.h"
#include "platform/bulk_storage.h"
#include "platform/platform.h"
#include "protocols/icpc/feedback_dir.h"

namespace checklib {

using namespace checklib::internal;

namespace {

constexpr std::string_view NextPassFile = "nextpass.in";
constexpr std::string_view PassFile = "checklib_pass.txt";

// A pass number as checklib_pass.txt holds it: decimal digits, the first
// not 0, then a line feed or nothing; past its longest it is no number.
constexpr std::size_t PassFileMost = 12;
constexpr std::int64_t MostPasses = 2147483647;

// The pass of this run: 0 until it has been read.
int passNumber = 0;

// nextpass.in while the request stands: its handle, NoFile before the
// first nextPassInput; a write that failed is remembered.
platform::FileHandle nextPassHandle = platform::NoFile;
bool nextPassRequested = false;
bool nextPassWriteFailed = false;

CHECKLIB_INTERNAL_BULK char nextPassBuffer[64 * 1024];

bool writeNextPass(const char* bytes, std::size_t length) {
    if (!nextPassWriteFailed && !platform::writeBlock(nextPassHandle, bytes, length)) nextPassWriteFailed = true;
    return !nextPassWriteFailed;
}

// A checker or an interactor past its start-up, which alone has a
// feedback dir; anything else ends the run with Fail.
FeedbackPath pathInFeedbackDir(std::string_view file) {
    FeedbackPath path;
    bool served = programKind == ProgramKind::Checker || programKind == ProgramKind::Interactor;
    if (!served || feedbackDirectory.length == 0) {
        finishCheck(Fail, "multi-pass: currentPass and nextPassInput serve a checker or an interactor after its "
                          "start-up");
    }
    if (!path.make(file)) finishCheck(Fail, commentOf("multi-pass: the path of ", file, " in the feedback dir is too long"));
    return path;
}

int readPassFile() {
    FeedbackPath path = pathInFeedbackDir(PassFile);
    platform::Name name{path.bytes, path.length, nullptr};
    platform::FileHandle file = platform::openForReading(name);
    if (file == platform::NoFile) {
        platform::FailureReason reason = platform::lastOpenFailure();
        if (reason.missing) return 1;
        finishCheck(Fail, commentOf("cannot read ", path.view(), ": ", reason.text));
    }
    char bytes[PassFileMost + 1];
    std::size_t count = 0;
    bool readFailed = false;
    for (;;) {
        std::ptrdiff_t n = platform::readBlock(file, reinterpret_cast<unsigned char*>(bytes + count),
                                               sizeof bytes - count);
        if (n < 0) readFailed = true;
        if (n <= 0) break;
        count += static_cast<std::size_t>(n);
        if (count == sizeof bytes) break;
    }
    platform::closeFile(file);
    if (readFailed) finishCheck(Fail, commentOf("cannot read ", path.view()));
    std::string_view text(bytes, count);
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::int64_t value = 0;
    bool number = !text.empty() && text.size() <= 10 && text[0] != '0';
    for (char c : text) {
        if (c < '0' || c > '9') number = false;
        if (number) value = value * 10 + (c - '0');
    }
    if (!number || count > PassFileMost || value < 2 || value > MostPasses) {
        finishCheck(Fail, commentOf(path.view(), " holds no pass number: the feedback dir was changed between passes"));
    }
    return static_cast<int>(value);
}

}  // namespace

int currentPass() {
    if (passNumber == 0) passNumber = readPassFile();
    return passNumber;
}

TestWriter& nextPassInput() {
    static constexpr TestWriter::Destination destination{nextPassBuffer, sizeof nextPassBuffer, writeNextPass,
                                                         "cannot write nextpass.in in the feedback dir"};
    static constinit TestWriter writer{destination};
    if (!nextPassRequested) {
        // The pass's number is read first, so that a file that holds none
        // fails the run here rather than at its way out.
        if (currentPass() == MostPasses) finishCheck(Fail, "multi-pass: no pass can follow this one");
        FeedbackPath path = pathInFeedbackDir(NextPassFile);
        nextPassHandle = platform::createForWriting({path.bytes, path.length, nullptr});
        if (nextPassHandle == platform::NoFile) finishCheck(Fail, commentOf("cannot create ", path.view()));
        nextPassRequested = true;
    }
    return writer;
}

bool checklib::internal::settleNextPass(bool accepted, JudgeText& failure) {
    if (!nextPassRequested) return true;
    FeedbackPath next, pass;
    next.make(NextPassFile);
    pass.make(PassFile);
    if (accepted) {
        // The writer's last bytes, while the request still stands.
        bool written = nextPassInput().flush();
        nextPassRequested = false;
        written = platform::closeWritten(nextPassHandle) && written;
        nextPassHandle = platform::NoFile;
        if (written) {
            JudgeText number;
            number.append(integerToText(passNumber + 1).view()).append("\n");
            if (platform::writeNewFile({pass.bytes, pass.length, nullptr}, number.view().data(), number.view().size())) {
                return true;
            }
            failure.append("checker failure: cannot write ").appendSafe(pass.view()).append("\n");
            platform::removeFile({pass.bytes, pass.length, nullptr});
        } else {
            failure.append("checker failure: cannot write ").appendSafe(next.view()).append("\n");
        }
        platform::removeFile({next.bytes, next.length, nullptr});
        return false;
    }
    nextPassRequested = false;
    platform::closeFile(nextPassHandle);
    nextPassHandle = platform::NoFile;
    if (platform::removeFile({next.bytes, next.length, nullptr})) return true;
    failure.append("checker failure: cannot remove ").appendSafe(next.view()).append("\n");
    return false;
}

}  // namespace checklib
