// One word of lowercase letters, for the lowercase-word validator: its
// length drawn from min..max, its letters from the whole alphabet or, with
// ab=1, from a and b only (few letters make the repeats that string
// problems want).
//
//     generator-words <seed> [min=<length>] [max=<length>] [ab=1]
#include <string>

#include "checklib.h"

namespace {

constexpr CharSet Lowercase{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};
constexpr CharSet TwoLetters{'a', 'b'};

}  // namespace

int main(int argc, char** argv) {
    startGenerating(argc, argv);
    std::int64_t shortest = integerArgument("min", 1, 1, 1000000);
    std::int64_t longest = integerArgument("max", 20, shortest, 1000000);
    const CharSet& letters = integerArgument("ab", 0, 0, 1) == 1 ? TwoLetters : Lowercase;
    std::string word(static_cast<std::size_t>(longest), ' ');
    word.resize(randomWord(word.data(), letters, static_cast<std::size_t>(shortest),
                           static_cast<std::size_t>(longest)));
    testOutput.writeLine(word);
}
