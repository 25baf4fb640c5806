// The library's texts for the judges that read UTF-8: English, ASCII.
#include "protocols/utf8_judge/english_texts.h"

namespace checklib {

using namespace checklib::internal;

constinit const LibraryTexts checklib::internal::englishTexts{
    "missing file ",
    "cannot open file ",
    "read past the end of the file",
    "file read error",
    "token or line longer than 255 bytes",
    "unexpected end of file, a real number expected",
    "found \"",
    "\" instead of a real number",
    "unexpected end of file, an integer expected",
    "\" instead of an integer",
    {"number ", " is outside the range from ", " to "},
    "unexpected end of file, a line expected",
    "invalid points ",
    {"token or line too long for memory in the input file", "token or line too long for memory in the output",
     "token or line too long for memory in the answer file"},
    "no room for the command line's arguments: ",
    "no verdict was given",
    "extra output",
    "invalid verdict code ",
    true,
    true,
};

}  // namespace checklib
