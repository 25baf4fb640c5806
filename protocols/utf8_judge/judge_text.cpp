// Judge texts: the safe form of bytes from outside, and their way out.
#include "protocols/utf8_judge/judge_text.h"

#include "checklib/checklib.h"

#include <cstdio>
#include <cstring>

namespace checklib {

using namespace checklib::internal;

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code points from U+00C0 on that well-formed UTF-8 carries but a judge
// text escapes, since they are not printable characters of their own: they
// are invisible, reorder or split the line, or show nothing defined. Taken
// from the Unicode Character Database (15.1) as the general categories Cf
// (format: the bidirectional controls U+061C, U+200E-U+200F, U+202A-U+202E,
// U+2066-U+2069, the zero-width ones U+200B-U+200D, U+2060-U+2064, the byte
// order mark U+FEFF, the tags U+E0001, U+E0020-U+E007F ...), Zs (spaces
// other than the ASCII blank), Zl and Zp (U+2028, U+2029), Co (private
// use) and Cs (surrogates, which the decoder refuses anyway), with the
// noncharacters U+FDD0-U+FDEF; neighbours are joined where the gap between
// them is unassigned (U+2065, U+E0000, U+E0002-U+E001F). The noncharacters
// that end each plane, U+xFFFE and U+xFFFF, are one rule below instead of
// seventeen rows. Other unassigned code points pass: they may be assigned
// by a later version, and listing them would take the whole database.
// tools/judge_text_ranges.py lists the rows from Python's copy of the
// database.
struct CodePointRange {
    char32_t first, last;
};
constexpr CodePointRange Escaped[] = {
    {0x0600, 0x0605},    // Arabic number signs (Cf)
    {0x061C, 0x061C},    // Arabic letter mark (Cf, bidirectional)
    {0x06DD, 0x06DD},    // Arabic end of ayah (Cf)
    {0x070F, 0x070F},    // Syriac abbreviation mark (Cf)
    {0x0890, 0x0891},    // Arabic pound and piastre marks above (Cf)
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah (Cf)
    {0x1680, 0x1680},    // Ogham space mark (Zs)
    {0x180E, 0x180E},    // Mongolian vowel separator (Cf)
    {0x2000, 0x200F},    // spaces (Zs), zero-width space and joiners, LRM, RLM (Cf)
    {0x2028, 0x202F},    // line and paragraph separators (Zl, Zp), LRE..RLO (Cf), narrow space (Zs)
    {0x205F, 0x206F},    // medium space (Zs), word joiner, invisible operators, LRI..PDI, deprecated (Cf)
    {0x3000, 0x3000},    // ideographic space (Zs)
    {0xD800, 0xF8FF},    // surrogates (Cs), private use (Co)
    {0xFDD0, 0xFDEF},    // noncharacters
    {0xFEFF, 0xFEFF},    // zero-width no-break space, byte order mark (Cf)
    {0xFFF9, 0xFFFB},    // interlinear annotation (Cf)
    {0x110BD, 0x110BD},  // Kaithi number sign (Cf)
    {0x110CD, 0x110CD},  // Kaithi number sign above (Cf)
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls (Cf)
    {0x1BCA0, 0x1BCA3},  // shorthand format controls (Cf)
    {0x1D173, 0x1D17A},  // musical symbol format controls (Cf)
    {0xE0000, 0xE007F},  // tags (Cf)
    {0xF0000, 0x10FFFF}, // supplementary private use areas (Co)
};

bool isEscaped(char32_t codePoint) {
    if ((codePoint & 0xFFFE) == 0xFFFE) return true;  // U+xFFFE, U+xFFFF
    for (const CodePointRange& range : Escaped) {
        if (codePoint < range.first) return false;  // the rows are in order
        if (codePoint <= range.last) return true;
    }
    return false;
}

// The length of the well-formed UTF-8 sequence of a printable character
// from U+00C0 on that starts at text[at], or 0 when there is none there.
// The second byte's range excludes what is not a character: overlong forms
// (lead C0, C1, or E0 and F0 with a low second byte), the surrogates (ED
// A0-BF) and code points past U+10FFFF (F4 90 and up, leads F5-FF). Lead
// C2 encodes U+0080-U+00BF, which a judge may refuse, so it is no
// character here; nor is a code point of the table above.
std::size_t passingSequence(std::string_view text, std::size_t at) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    char32_t codePoint = 0;
    if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(next)) return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    return isEscaped(codePoint) ? 0 : length;
}

void writeTo(std::FILE* stream, const JudgeText& text) {
    std::string_view bytes = text.view();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

}  // namespace

JudgeText& checklib::internal::JudgeText::append(std::string_view text) {
    if (text.size() <= Capacity - length_) {
        std::memcpy(bytes_ + length_, text.data(), text.size());
        length_ += text.size();
    }
    return *this;
}

JudgeText& checklib::internal::JudgeText::appendSafe(std::string_view bytes) {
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

void checklib::internal::writeToStandardOutput(const JudgeText& text) { writeTo(stdout, text); }

void checklib::internal::writeToStandardError(const JudgeText& text) { writeTo(stderr, text); }

}  // namespace checklib
