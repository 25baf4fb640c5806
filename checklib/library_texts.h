// The fixed texts of the library's readers and of the verdict's settlement,
// in the language of the protocol the checker is linked with: the native
// protocol's Russian in code page 866, or English for the judges that read
// UTF-8. Each protocol defines libraryTexts(); nothing else here knows which.
//
// Internal to the library: not part of checklib.h.
#pragma once

#include <string_view>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

struct LibraryTexts {
    std::string_view missingFile;         // + the name
    std::string_view openFailed;          // + the name
    std::string_view readPastEnd;
    std::string_view readFailed;
    std::string_view tokenTooLong;
    std::string_view realAtEnd;           // a real number was due, the stream had ended
    std::string_view insteadOf;           // insteadOf + token + realExpected
    std::string_view realExpected;
    std::string_view integerAtEnd;
    std::string_view integerExpected;     // insteadOf + token + integerExpected
    std::string_view numberOutOfRange[3]; // [0] + token + [1] + minimum + [2] + maximum
    std::string_view lineAtEnd;
    std::string_view invalidPoints;       // + points + " / " + outOf
    std::string_view tooLongForMemory[3]; // a token or line of any length beyond memory, naming the
                                          // stream's file by its role: input, output, answer
    std::string_view tooManyArguments;    // + their count: no room to take them
    std::string_view noVerdict;           // the run ended without finishCheck
};

const LibraryTexts& libraryTexts();

}  // namespace checklib::internal
