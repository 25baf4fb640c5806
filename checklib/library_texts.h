// The fixed texts of the library's readers and of the verdict's settlement,
// in the language of the judge the program is linked for: the native
// judges' Russian in code page 866, or English for the judges that read
// UTF-8. Each judge's row (protocols/judge_row.h) holds its texts;
// nothing else here knows which.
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
    std::string_view extraOutput;         // an Ok with more than blanks left in the output
    std::string_view invalidCode;         // the verdict codes 3 and 4; + the code when invalidCodeNamed
    bool invalidCodeNamed;
    // Whether a file that did not open is told with the system's reason:
    // "missing file " and the name when it is not there, else openFailed,
    // the name, ": " and the reason ("permission denied").
    bool givesReasons;
};

const LibraryTexts& libraryTexts();

}  // namespace checklib::internal
