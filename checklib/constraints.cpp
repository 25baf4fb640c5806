// Bounds reached: per name, the smallest and largest value a validator
// read and whether its bounds were met, kept in a fixed table and written
// as BAPCtools' validators write them, one line per name:
//     <file>:<line> <name> <min reached> <max reached> <smallest> <largest> <minimum> <maximum>
#include "checklib/constraints.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "checklib/number_syntax.h"
#include "checklib/platform_name.h"
#include "checklib/run_state.h"
#include "platform/platform.h"

namespace checklib {

using namespace checklib::internal;

const BoundsRecording* internal::boundsRecording = nullptr;

namespace {

constexpr std::string_view ConstraintsFlag = "--constraints_file";

// More names than a validator has; the table lies in zero-initialised
// storage, touched only as names come.
constexpr std::size_t MaxNames = 512;

// Raw storage, each record made in place when its name first comes: an
// array of records would be initialised at start-up, touching every page.
alignas(BoundsRecord) unsigned char recordBytes[MaxNames * sizeof(BoundsRecord)];
std::size_t recordCount = 0;

BoundsRecord& recordAt(std::size_t i) { return *std::launder(reinterpret_cast<BoundsRecord*>(recordBytes) + i); }

FileName constraintsPath;
OptionReader programOptions = nullptr;

bool sameRead(const BoundsRecord& record, const ValueName& name) {
    if (!name.text.empty()) return record.name.view() == name.text;
    return record.name.length == 0 && record.line == name.line &&
           (record.file == name.file || std::strcmp(record.file, name.file) == 0);
}

void mixedKinds(const ValueName& name) {
    finishCheck(Fail, commentOf("name ", name.text, " is read both as an integer and as a real"));
}

}  // namespace

BoundsRecord* internal::boundsCache[2][BoundsCacheSize];

namespace {

// The record of the name, made when there is none, and cached.
BoundsRecord& recordOf(const ValueName& name, bool decimal) {
    BoundsRecord* found = nullptr;
    for (std::size_t i = 0; i < recordCount && found == nullptr; ++i) {
        if (sameRead(recordAt(i), name)) found = &recordAt(i);
    }
    if (found == nullptr) {
        if (recordCount == MaxNames) {
            finishCheck(Fail, commentOf("more than ", MaxNames, " names for the constraints file"));
        }
        found = new (recordBytes + recordCount++ * sizeof(BoundsRecord)) BoundsRecord();
        found->file = name.file;
        found->line = name.line;
        found->name = ShortString(name.text);
        found->decimal = decimal;
        found->smallest = INT64_MAX;
        found->largest = INT64_MIN;
    }
    if (found->decimal != decimal) mixedKinds(name);
    // The cache keys on the read's own text, which another read of the name
    // may hold elsewhere.
    found->keyText = name.text.data();
    found->keyLength = name.text.size();
    boundsSlot(name, decimal) = found;
    return *found;
}

// A real read as the plain decimal value, with its bounds as given.
void recordDecimal(const ValueName& name, std::string_view minimum, std::string_view maximum,
                   std::string_view value) {
    BoundsRecord* record = boundsSlot(name, true);
    if (record == nullptr || !record->isFor(name)) record = &recordOf(name, true);
    if (record->smallestText.length == 0 || compareDecimalTexts(value, record->smallestText.view()) < 0) {
        record->smallestText = ShortString(value);
        record->minimumText = canonicalDecimal(minimum);
    }
    if (record->largestText.length == 0 || compareDecimalTexts(value, record->largestText.view()) > 0) {
        record->largestText = ShortString(value);
        record->maximumText = canonicalDecimal(maximum);
    }
    record->reachedMinimum |= compareDecimalTexts(value, minimum) == 0;
    record->reachedMaximum |= compareDecimalTexts(value, maximum) == 0;
}

}  // namespace

void internal::useProgramOptions(OptionReader options) { programOptions = options; }

std::size_t internal::takeValidatorOption(std::size_t count, const std::string_view* arguments) {
    if (arguments[0] != ConstraintsFlag) return programOptions == nullptr ? 0 : programOptions(count, arguments);
    if (count < 2) finishCheck(Fail, commentOf(ConstraintsFlag, " needs a file name after it"));
    // The reader may be shown a copy of the arguments: the path's name is
    // found by where its bytes lie.
    const Arguments& all = commandArguments();
    for (std::size_t i = 0; i < all.count; ++i) {
        if (all.at[i].data() == arguments[1].data()) constraintsPath = all.names[i];
    }
    if (constraintsPath.length == 0) {
        finishCheck(Fail, commentOf(ConstraintsFlag, " needs a file name after it"));
    }
    static constexpr BoundsRecording Recording{recordOf, recordDecimal};
    boundsRecording = &Recording;
    return 2;
}

bool internal::writeBoundsReached(ShortString& failure) {
    if (boundsRecording == nullptr) return true;
    // A line: the place (up to 255 bytes), the name (255) and four values of
    // up to 255 bytes each, with blanks, flags and the line end.
    constexpr std::size_t LineBytes = 6 * 256 + 16;
    char* text = static_cast<char*>(std::malloc(recordCount * LineBytes + 1));
    if (text == nullptr && recordCount > 0) {
        failure = ShortString("no memory for the constraints file");
        return false;
    }
    std::size_t length = 0;
    auto put = [&](std::string_view part) {
        std::memcpy(text + length, part.data(), part.size());
        length += part.size();
    };
    for (std::size_t i = 0; i < recordCount; ++i) {
        const BoundsRecord& record = recordAt(i);
        std::string_view file = record.file;
        std::size_t separator = file.find_last_of("/\\");
        if (separator != std::string_view::npos) file.remove_prefix(separator + 1);
        ShortString place = commentOf(file.empty() ? std::string_view("source") : file, ':', record.line);
        ShortString name = record.name.length > 0 ? record.name : place;
        for (std::size_t j = 0; j < name.length; ++j) {
            if (Blanks.contains(static_cast<unsigned char>(name.bytes[j]))) name.bytes[j] = '_';
        }
        for (std::size_t j = 0; j < place.length; ++j) {
            if (Blanks.contains(static_cast<unsigned char>(place.bytes[j]))) place.bytes[j] = '_';
        }
        put(place);
        put(" ");
        put(name);
        put(record.reachedMinimum ? " 1 " : " 0 ");
        put(record.reachedMaximum ? "1 " : "0 ");
        if (record.decimal) {
            for (const ShortString* value :
                 {&record.smallestText, &record.largestText, &record.minimumText, &record.maximumText}) {
                put(*value);
                put(value == &record.maximumText ? "\n" : " ");
            }
        } else {
            put(commentOf(record.smallest, ' ', record.largest, ' ', record.minimum, ' ', record.maximum, '\n'));
        }
    }
    bool written = platform::writeNewFile(platformName(constraintsPath), text == nullptr ? "" : text, length);
    std::free(text);
    if (!written) failure = commentOf("cannot write the constraints file ", constraintsPath.view());
    return written;
}

}  // namespace checklib
