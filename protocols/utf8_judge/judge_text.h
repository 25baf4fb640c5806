// The texts that go to a judge reading UTF-8 (a judge message file,
// standard output, standard error), built in a fixed buffer. Tokens and
// file names are bytes from outside: they are made safe on the way in, so
// that no line end, escape sequence or other control character reaches the
// judge through them.
//
// Internal to the protocols.
#pragma once

#include <cstddef>
#include <string_view>

// The library's own, not for checkers: kept out of the names a checker may use.
namespace checklib::internal {

class JudgeText {
public:
    // Room for a verdict line whose 255-byte reason is made safe whole.
    static constexpr std::size_t Capacity = 2048;

    // Appends the bytes as they are: the protocol's own texts, ASCII. A text
    // that does not fit whole is left out.
    JudgeText& append(std::string_view text);

    // Appends bytes from outside made safe: printable ASCII (space to tilde)
    // and well-formed UTF-8 of printable characters from U+00C0 on pass; a
    // backslash becomes "\\" and every other byte "\xNN" with two upper-case
    // hexadecimal digits. So nothing of U+0000-U+001F, U+007F-U+00BF, a
    // malformed sequence, or a format, separator, private-use or
    // noncharacter code point (the bidirectional controls, zero-width
    // characters, U+2028, U+FEFF, U+FFFE, the tags ...: the table in
    // judge_text.cpp) gets through, and the text stays on one line and in
    // its order. Each character or escape that does not fit whole is left
    // out.
    JudgeText& appendSafe(std::string_view bytes);

    std::string_view view() const { return {bytes_, length_}; }

private:
    char bytes_[Capacity];
    std::size_t length_ = 0;
};

// Writes the text to standard output or standard error through the C
// streams, which endProcess flushes.
void writeToStandardOutput(const JudgeText& text);
void writeToStandardError(const JudgeText& text);

}  // namespace checklib::internal
