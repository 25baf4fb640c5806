// The safe form of bytes from outside in the texts of the judges that read
// UTF-8 (JudgeText::appendSafe): which code points pass as themselves and
// which are escaped byte by byte, the same for every program on those
// protocols (the answer check's and compare's feedback alike).
#include <gtest/gtest.h>

#include <string>

#include "protocols/utf8_judge/judge_text.h"

namespace {

using checklib::internal::JudgeText;

// A fresh JudgeText for each call keeps one case's text out of the next. The result is copied into
// a string before the local text goes away, so callers can compare it at leisure.
std::string safe(const std::string& bytes) {
    JudgeText text;
    text.appendSafe(bytes);
    return std::string(text.view());
}

// Builds the encoding by hand, so that the tables can name code points and the expected text does
// not come from the code under test. It checks nothing: a surrogate would come out as three bytes,
// which is why that case stands as raw bytes in the table Bytes.
std::string utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // The shift binds tighter than the bit operators, so this is 0xC0 | (c >> 6). For U+00E9
        // the shift gives 3 and the low six bits are 0x29, hence C3 A9.
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Four, six and six bits: U+20AC gives E2 82 AC.
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bits and three times six: U+1F600 gives F0 9F 98 80.
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Every byte as \xNN.
std::string escaped(const std::string& bytes) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string s;
    // The bytes are taken as unsigned char: where char is signed, 0xC3 would be negative and its
    // shift by four no index into Hex. As unsigned it gives 12 and 3, so \xC3.
    for (unsigned char b : bytes) {
        s += "\\x";
        s += Hex[b >> 4];
        s += Hex[b & 15];
    }
    return s;
}

// One code point and the form expected of it: its own bytes if passes is true, otherwise an escape
// for each byte of its encoding. The edge only labels a failure.
struct CodePointCase {
    char32_t codePoint;
    bool passes;
    const char* edge;
};

// Pairs on both sides of a limit pin the escaped ranges exactly: U+061B passes and U+061C does
// not, U+F8FF is escaped and U+F900 is not. Whoever moves a limit has to change both neighbours
// here.
const CodePointCase CodePoints[] = {
    // Letters and symbols stay readable.
    {0x00C0, true, "the first that passes"},
    {0x00E9, true, "e acute"},
    {0x0416, true, "Cyrillic Zhe"},
    {0x0628, true, "Arabic beh"},
    {0x4E2D, true, "a CJK ideograph"},
    {0x20AC, true, "the euro sign"},
    {0x1F600, true, "an emoji"},
    {0xFFFD, true, "the replacement character"},
    {0xE0100, true, "a variation selector past the tags"},
    // Below U+00C0: the C1 controls and Latin-1 punctuation, refused by CMS.
    {0x0085, false, "next line"},
    {0x00A0, false, "no-break space"},
    {0x00AD, false, "soft hyphen"},
    // Bidirectional controls.
    {0x061C, false, "Arabic letter mark"},
    {0x200E, false, "left-to-right mark"},
    {0x200F, false, "right-to-left mark"},
    {0x202A, false, "left-to-right embedding"},
    {0x202D, false, "left-to-right override"},
    {0x202E, false, "right-to-left override"},
    {0x2066, false, "left-to-right isolate"},
    {0x2069, false, "pop directional isolate"},
    // Zero-width and other format characters.
    {0x200B, false, "zero-width space"},
    {0x200C, false, "zero-width non-joiner"},
    {0x200D, false, "zero-width joiner"},
    {0x2060, false, "word joiner"},
    {0x2064, false, "invisible plus"},
    {0x180E, false, "Mongolian vowel separator"},
    {0x0600, false, "Arabic number sign"},
    {0xFEFF, false, "byte order mark"},
    {0xFFF9, false, "interlinear annotation anchor"},
    {0x1D173, false, "musical symbol begin beam"},
    // Line and paragraph separators, spaces other than the blank.
    {0x2028, false, "line separator"},
    {0x2029, false, "paragraph separator"},
    {0x2003, false, "em space"},
    {0x3000, false, "ideographic space"},
    {0x1680, false, "Ogham space mark"},
    // Noncharacters and private use.
    {0xFFFE, false, "noncharacter U+FFFE"},
    {0xFFFF, false, "noncharacter U+FFFF"},
    {0xFDD0, false, "noncharacter U+FDD0"},
    {0x1FFFE, false, "a plane's last but one"},
    {0x10FFFF, false, "the last code point"},
    {0xE000, false, "private use"},
    {0xF8FF, false, "the last private use of the first plane"},
    // Tags.
    {0xE0000, false, "the first tag code point"},
    {0xE0001, false, "language tag"},
    {0xE0041, false, "tag Latin capital A"},
    {0xE007F, false, "cancel tag"},
    // The neighbours of escaped ranges pass.
    {0x061B, true, "Arabic semicolon, before the letter mark"},
    {0x2010, true, "hyphen, after the marks"},
    {0x2027, true, "hyphenation point, before the line separator"},
    {0x2030, true, "per mille, after the narrow space"},
    {0x205E, true, "vertical four dots, before the medium space"},
    {0x2070, true, "superscript zero, after the deprecated formats"},
    {0xF900, true, "a CJK compatibility ideograph, after private use"},
    {0xFDCF, true, "before the noncharacters"},
    {0xFFFC, true, "object replacement, after the annotations"},
    {0xE0080, true, "unassigned, after the tags"},
};

TEST(JudgeText, CodePoints) {
    for (const CodePointCase& c : CodePoints) {
        SCOPED_TRACE(c.edge);
        // Between two ASCII bytes, which pass whatever comes between them.
        std::string character = utf8(c.codePoint), text = "<", shown = "<";
        text += character;
        text += '>';
        // An escaped character is expected as a whole, never half raw: U+200E becomes
        // <\xE2\x80\x8E>.
        shown += c.passes ? character : escaped(character);
        shown += '>';
        EXPECT_EQ(safe(text), shown);
    }
}

// Both sides are std::string, so that a case can hold a NUL. Such a case needs its length given,
// since a bare literal would end at the NUL.
struct BytesCase {
    std::string bytes;
    std::string shown;
    const char* edge;
};

// Malformed input is escaped byte by byte, and a valid letter right after an escaped character
// still passes. In the expected texts a doubled backslash is one shown backslash, while a single
// one before x makes a raw byte. Doubling the input's own backslash keeps a typed \x09 apart from
// an escaped tab.
const BytesCase Bytes[] = {
    {" ~\"", " ~\"", "printable ASCII and the quote as they are"},
    {"a\\b", "a\\\\b", "a backslash, doubled once"},
    {"\t\n\r\x1b\x7f", "\\x09\\x0A\\x0D\\x1B\\x7F", "control bytes"},
    {std::string("\0", 1), "\\x00", "NUL"},
    {"\xc0\xaf", "\\xC0\\xAF", "an overlong slash"},
    {"\xed\xa0\x80", "\\xED\\xA0\\x80", "a surrogate"},
    {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "past U+10FFFF"},
    {"\xe2\x80", "\\xE2\\x80", "a sequence cut short"},
    {"\x80", "\\x80", "a stray continuation byte"},
    {"\xe2\x80\xae\xc3\xa9", "\\xE2\\x80\\xAE\xc3\xa9", "an override before a letter"},
};

TEST(JudgeText, Bytes) {
    for (const BytesCase& c : Bytes) {
        SCOPED_TRACE(c.edge);
        // Nothing surrounds the bytes here, so the sequence cut short ends with the input itself,
        // and the decoder must settle it without a further byte.
        EXPECT_EQ(safe(c.bytes), c.shown);
    }
}

}  // namespace
