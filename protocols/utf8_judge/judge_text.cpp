// Judge texts: the safe form of bytes from outside, and their way out.
#include "protocols/utf8_judge/judge_text.h"

#include "checklib/checklib.h"

#include <cstdio>
#include <cstring>

using namespace checklib_internal;

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of a character from U+00C0
// on that starts at text[at], or 0 when there is none there. The second
// byte's range excludes what is not a character: overlong forms (lead C0,
// C1, or E0 and F0 with a low second byte), the surrogates (ED A0-BF) and
// code points past U+10FFFF (F4 90 and up, leads F5-FF). Lead C2 encodes
// U+0080-U+00BF, which a judge may refuse, so it is no character here.
std::size_t passingSequence(std::string_view text, std::size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
    }
    return length;
}

void writeTo(std::FILE* stream, const JudgeText& text) {
    std::string_view bytes = text.view();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

}  // namespace

JudgeText& checklib_internal::JudgeText::append(std::string_view text) {
    if (text.size() <= Capacity - length_) {
        std::memcpy(bytes_ + length_, text.data(), text.size());
        length_ += text.size();
    }
    return *this;
}

JudgeText& checklib_internal::JudgeText::appendSafe(std::string_view bytes) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::size_t at = 0;
    while (at < bytes.size()) {
        unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte == '\\') {
            append("\\\\");
            ++at;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            append({bytes.data() + at, 1});
            ++at;
        } else if (std::size_t length = passingSequence(bytes, at); length != 0) {
            append({bytes.data() + at, length});
            at += length;
        } else {
            const char escape[4] = {'\\', 'x', Hex[byte >> 4], Hex[byte & 0x0F]};
            append({escape, sizeof escape});
            ++at;
        }
    }
    return *this;
}

// Bytes from a file go into a comment as they are: every comment is made
// safe once, on its way out, by appendSafe, the same rule for every
// program; escaping them here too would show each escape escaped again.
void appendShownBytes(ShortString& text, std::string_view bytes) { text.append(bytes); }

void checklib_internal::writeToStandardOutput(const JudgeText& text) { writeTo(stdout, text); }

void checklib_internal::writeToStandardError(const JudgeText& text) { writeTo(stderr, text); }
