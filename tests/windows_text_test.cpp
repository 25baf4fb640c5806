// The text rules of the Windows layer: what the console is sent for each
// code page 866 byte, the attribute of each colour, where the command tail
// begins, and the code page 866 form of UTF-16 names.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/windows_text.h"

// The library's internal layers, by their short names.
namespace platform = checklib::internal::platform;

namespace {

TEST(WindowsText, ConsoleCharactersOfCodePage866) {
    struct Shown {
        unsigned byte;
        char16_t unit;
        const char* edge;
    } cases[] = {
        {0x00, 0x0020, "NUL shows as a blank"},
        {0x01, 0x263A, "control bytes show the screen's glyphs: smiling face"},
        {0x07, 0x0007, "bell reaches the console"},
        {0x08, 0x0008, "backspace reaches the console"},
        {0x09, 0x25CB, "a tab is a glyph, not expanded"},
        {0x0A, 0x000A, "line feed reaches the console"},
        {0x0C, 0x2640, "form feed is a glyph"},
        {0x0D, 0x000D, "carriage return reaches the console"},
        {0x1B, 0x2190, "escape is an arrow, so no sequence gets through"},
        {0x1F, 0x25BC, "last control byte"},
        {0x20, 0x0020, "blank"},
        {0x7E, 0x007E, "last plain ASCII"},
        {0x7F, 0x2302, "delete is the house glyph"},
        {0x80, 0x0410, "first Cyrillic capital"},
        {0x8D, 0x041D, "capital EN"},
        {0xAF, 0x043F, "end of the first run of small letters"},
        {0xB0, 0x2591, "first box-drawing shade"},
        {0xDF, 0x2580, "last block element"},
        {0xE0, 0x0440, "small ER, second run of small letters"},
        {0xEF, 0x044F, "small YA"},
        {0xF0, 0x0401, "capital IO"},
        {0xF1, 0x0451, "small io"},
        {0xFC, 0x2116, "numero sign"},
        {0xFF, 0x00A0, "no-break space"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.edge);
        EXPECT_EQ(platform::unicodeOf866(static_cast<unsigned char>(c.byte)), static_cast<char32_t>(c.unit));
    }
    // Every byte gives one UTF-16 unit, never a surrogate, so a console text
    // of n bytes is n units.
    for (unsigned b = 0; b < 256; ++b) {
        char32_t shown = platform::unicodeOf866(static_cast<unsigned char>(b));
        EXPECT_TRUE(shown < 0xD800 || (shown > 0xDFFF && shown < 0x10000)) << b;
    }
}

TEST(WindowsText, ColourReplacesTheForegroundAndKeepsTheBackground) {
    struct Attribute {
        std::uint16_t start;
        int colour;
        std::uint16_t expected;
        const char* edge;
    } cases[] = {
        {0x0007, 10, 0x000A, "grey on black: light green on black"},
        {0x001F, 12, 0x001C, "white on blue: light red on blue"},
        {0x0070, 0, 0x0070, "black on grey stays"},
        {0x00F0, 14, 0x00FE, "the bright background bit stays"},
        {0x004E, 7, 0x0047, "light grey, the comment's colour, on red"},
        {0x00A5, 15, 0x00AF, "white on light green"},
        {0xC01F, 9, 0x0019, "the console's extra bits (grid, reverse, underline) go"},
        {0x0007, 0x1A, 0x000A, "only the colour's low four bits count"},
    };
    for (const Attribute& c : cases) {
        SCOPED_TRACE(c.edge);
        EXPECT_EQ(platform::consoleAttribute(c.start, c.colour), c.expected);
    }
}

TEST(WindowsText, CommandTailFollowsTheProgramName) {
    struct Tail {
        const char16_t* line;
        const char16_t* tail;
        const char* edge;
    } cases[] = {
        {u"CHK.EXE in out ans", u" in out ans", "plain name"},
        {u"C:\\JUDGE\\CHK.EXE in out ans", u" in out ans", "a path with backslashes"},
        {u"\"C:\\Program Files\\chk.exe\" in out", u" in out", "quoted name with a blank"},
        {u"\"chk\"in out", u"in out", "text right after the closing quote begins the tail"},
        {u"chk\tin", u"\tin", "a tab ends an unquoted name"},
        {u"c\"h k\" in", u" k\" in", "an unquoted name ends at its first blank, quotes or not"},
        {u"\"unclosed name", u"", "a quote that never closes takes the whole line"},
        {u"chk", u"", "no tail"},
        {u"", u"", "an empty command line"},
        {u"\"\" a", u" a", "an empty quoted name"},
    };
    for (const Tail& c : cases) {
        SCOPED_TRACE(c.edge);
        EXPECT_EQ(std::u16string(platform::commandTailOf(c.line)), std::u16string(c.tail));
    }
}

TEST(WindowsText, ArgumentSeparators) {
    EXPECT_TRUE(platform::separatesArguments(u' '));
    EXPECT_TRUE(platform::separatesArguments(u'\t'));
    EXPECT_TRUE(platform::separatesArguments(0));
    EXPECT_TRUE(platform::separatesArguments(0x1F));
    EXPECT_FALSE(platform::separatesArguments(u'!'));   // 33 is the first character of an argument
    EXPECT_FALSE(platform::separatesArguments(u'"'));   // quotes do not group
    EXPECT_FALSE(platform::separatesArguments(0x7F));
    EXPECT_FALSE(platform::separatesArguments(0x00A0));  // a no-break space is a character
    EXPECT_FALSE(platform::separatesArguments(0x0416));
}

TEST(WindowsText, CodePage866FormOfNames) {
    struct Form {
        std::u16string name;
        std::string bytes;
        const char* edge;
    } cases[] = {
        {u"C:\\JUDGE\\CHK.EXE", "C:\\JUDGE\\CHK.EXE", "ASCII stays"},
        {u"\u0444\u0430\u0439\u043B.txt", "\xE4\xA0\xA9\xAB.txt", "Cyrillic small letters"},
        {u"\u0401\u0451\u0416", "\xF0\xF1\x86", "IO, io and ZHE"},
        {u"\u2116\u00A0\u2580", "\xFC\xFF\xDF", "numero, no-break space, block element"},
        {u"r\u00E9sum\u00E9", "r?sum?", "e acute is not in code page 866"},
        {u"a\u263Ab", "a?b", "the smiling face is a screen glyph, not a character of the code page"},
        {u"x\U0001F600y", "x?y", "a surrogate pair is one character"},
        {u"x\xD800y", "x?y", "a lone surrogate"},
        {u"\x7F", "\x7F", "delete stays itself"},
    };
    for (const Form& c : cases) {
        SCOPED_TRACE(c.edge);
        std::string out(c.name.size(), '\0');
        out.resize(platform::codePage866Of(c.name.data(), c.name.size(), out.data()));
        EXPECT_EQ(out, c.bytes);
    }
}

TEST(WindowsText, NameBytesBecomeUtf16) {
    struct Unit {
        unsigned byte;
        char16_t unit;
        const char* edge;
    } cases[] = {
        {0x01, 0x0001, "control bytes stay themselves in a name"},
        {0x41, 0x0041, "ASCII"},
        {0x7F, 0x007F, "delete"},
        {0x80, 0x0410, "capital A"},
        {0xE4, 0x0444, "small EF"},
        {0xFF, 0x00A0, "no-break space"},
    };
    for (const Unit& c : cases) {
        SCOPED_TRACE(c.edge);
        EXPECT_EQ(platform::nameUnitOf866(static_cast<unsigned char>(c.byte)), c.unit);
    }
    // Bytes 128-255 come back unchanged through UTF-16.
    for (unsigned b = 128; b < 256; ++b) {
        char16_t unit = platform::nameUnitOf866(static_cast<unsigned char>(b));
        char back = 0;
        ASSERT_EQ(platform::codePage866Of(&unit, 1, &back), 1u);
        EXPECT_EQ(static_cast<unsigned char>(back), b);
    }
}

}  // namespace
