// textToReal: the shared vectors byte for byte, the syntax and its error
// positions, the exponent range, and the constants that the checker's
// verdicts hang on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "checklib/checklib.h"
#include "support/real_bytes.h"

namespace {

// Printable form of a text for failure messages.
std::string shown(std::string_view text) {
    std::string out;
    char cell[8];
    for (unsigned char c : text) {
        if (c >= 32 && c < 127) {
            out += static_cast<char>(c);
        } else {
            std::snprintf(cell, sizeof cell, "\\x%02X", c);
            out += cell;
        }
    }
    return out.size() > 80 ? out.substr(0, 80) + "...(" + std::to_string(text.size()) + ")" : out;
}

TEST(TextToReal, EveryVectorMatchesByteForByte) {
    const char* dir = std::getenv("CHECKER_VECTORS");
    ASSERT_NE(dir, nullptr) << "CHECKER_VECTORS is not set";
    std::ifstream file(std::string(dir) + "/text-to-real.tsv", std::ios::binary);
    ASSERT_TRUE(file) << "cannot open text-to-real.tsv in " << dir;
    std::string line;
    int cases = 0;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << "no tab in: " << line;
        std::string text;
        for (std::size_t i = 0; i < tab; ++i) {
            if (line.compare(i, 2, "\\t") == 0) {
                text += '\t';
                ++i;
            } else {
                text += line[i];
            }
        }
        std::string expected = line.substr(tab + 1);
        Conversion got = textToReal(text);
        if (expected == "fail") {
            EXPECT_NE(got.errorPosition, 0) << shown(text);
            EXPECT_LE(got.errorPosition, text.size() + 1) << shown(text);
            EXPECT_EQ(hexBytes(got.value), "00 00 00 00 00 00 00 00 00 00") << shown(text);
        } else {
            EXPECT_EQ(got.errorPosition, 0) << shown(text);
            EXPECT_EQ(hexBytes(got.value), expected) << shown(text);
        }
        ++cases;
    }
    EXPECT_GT(cases, 0) << "the vectors file holds no case";
}

// The values that the answer check compares with: both spellings of 10^-6
// give the tolerance's own bytes, and each power of ten in the conversion's
// table comes out as the constant itself (1 times 10^(8*2^i)).
TEST(TextToReal, ConstantsAsBytes) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"0.000001", "B6 69 6C AF 05 BD 37 86 EB 3F"},  // the tolerance, 10^-6 rounded
        {"1e-6", "B6 69 6C AF 05 BD 37 86 EB 3F"},      // the same through the exponent
        {"1e8", "00 00 00 00 00 20 BC BE 19 40"},
        {"1e16", "00 00 00 04 BF C9 1B 8E 34 40"},
        {"1e32", "9E B5 70 2B A8 AD C5 9D 69 40"},
        {"1e64", "D5 A6 CF FF 49 1F 78 C2 D3 40"},
        {"1e128", "E0 8C E9 80 C9 47 BA 93 A8 41"},
        {"1e256", "8E DE F9 9D FB EB 7E AA 51 43"},
        {"1e512", "C7 91 0E A6 AE A0 19 E3 A3 46"},
        {"1e1024", "17 0C 75 81 86 75 76 C9 48 4D"},
        {"1e2048", "E5 5D 3D C5 5D 3B 8B 9E 92 5A"},
        {"1e4096", "9B 97 20 8A 02 52 60 C4 25 75"},
    };
    for (const Case& c : cases) {
        Conversion got = textToReal(c.text);
        EXPECT_EQ(got.errorPosition, 0) << c.text;
        EXPECT_EQ(hexBytes(got.value), c.bytes) << c.text;
    }
}

// Successes that the vectors leave out.
TEST(TextToReal, FurtherValues) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    const Case cases[] = {
        {"1e+$A", "00 00 00 00 00 F9 02 95 20 40"},     // + before a hexadecimal exponent: 10^10
        {"1E$a", "00 00 00 00 00 F9 02 95 20 40"},      // capital E, small hex digit
        {"-0e-5", "00 00 00 00 00 00 00 00 00 80"},     // negative zero with an exponent
        {"-1e-4998", "00 00 00 00 00 00 00 00 00 80"},  // underflow to zero keeps the sign
        {"-1e-4950", "03 00 00 00 00 00 00 00 00 80"},  // a negative denormal
    };
    for (const Case& c : cases) {
        Conversion got = textToReal(c.text);
        EXPECT_EQ(got.errorPosition, 0) << c.text;
        EXPECT_EQ(hexBytes(got.value), c.bytes) << c.text;
    }
}

// Texts whose digits and k are the same go through the same steps and so
// give the same bytes.
TEST(TextToReal, SameStepsSameBytes) {
    const std::string zeros252(252, '0');
    const std::string zeros253(253, '0');
    const std::string zeros200(200, '0');
    struct Case {
        std::string text;
        std::string same;
    };
    const Case cases[] = {
        {"0." + zeros252 + "1", "1e-253"},      // 255 characters: every zero counts
        {zeros253 + "12", "12"},                // leading zeros change nothing
        {"1" + zeros200 + ".0", "1" + zeros200 + "0e-1"},  // a fraction digit counts in k
        {"1e$000000000000000005", "1e5"},       // leading zeros are no bits of the pattern
        {"5e-$FFFFFFFF", "50"},                 // minus -1
    };
    for (const Case& c : cases) {
        Conversion got = textToReal(c.text);
        Conversion same = textToReal(c.same);
        EXPECT_EQ(got.errorPosition, 0) << shown(c.text);
        EXPECT_EQ(same.errorPosition, 0) << c.same;
        EXPECT_EQ(hexBytes(got.value), hexBytes(same.value)) << shown(c.text);
    }
}

// A failure gives value 0 and 1 plus the characters taken: a syntax error
// at the first character that does not fit, a bad exponent just past its
// digits, an overflow one past the end.
TEST(TextToReal, ErrorPositions) {
    struct Case {
        std::string text;
        int position;
    };
    const Case cases[] = {
        // syntax
        {"", 1},                           // empty text
        {"   ", 4},                        // spaces only: the end comes where a digit or point must
        {"+", 2},                          // lone sign
        {"-", 2},
        {"+e5", 2},                        // a sign, then neither digit nor point
        {"e5", 1},                         // exponent with no number
        {"$1A", 1},
        {"1e", 3},                         // exponent letter with nothing after it
        {"1e+", 4},
        {"1e$", 4},                        // lone $
        {"1e-$", 5},
        {"1e$G", 4},                       // not a hex digit
        {"1.2.3", 4},                      // second point
        {"1,5", 2},
        {"1.5;", 4},
        {"--1", 2},
        {"+-1", 2},
        {"0x1A", 2},                       // no hexadecimal mantissa
        {"inf", 1},
        {"nan", 1},
        {"1d5", 2},                        // no other exponent letter
        {"1e5.0", 4},
        {"1e+-5", 4},
        {"1 ", 2},                         // trailing space
        {"\t1", 1},                        // only spaces lead
        {std::string("\0" "1", 2), 1},     // NUL is an ordinary character
        {std::string("1\0", 2), 2},
        {"\xA0" "1", 1},                   // an 8-bit byte
        // exponent out of range: just past its last digit
        {"1e4999", 7},
        {"1e-4999", 8},
        {"0e5000", 7},                     // even for a zero
        {"1e99999999999999999999", 23},    // many digits do not wrap around
        {"1e-99999999999999999999", 24},
        {"1e99999999999999999999x", 23},   // found before what follows
        {"1e$FFFF", 8},                    // 65535
        {"1e$80000000", 12},               // -2^31
        {"1e-$80000000", 13},              // 2^31
        {"1e$100000000", 13},              // 33 significant bits
        {"1e$1FFFFFFFF", 13},
        {"." + std::string(100, '0') + "1e5000", 108},  // in range as a number, not as an exponent
        // overflow: one past the end
        {"1e4998", 7},
        {"1.19e4932", 10},
        {"-1.19e4932", 11},
        {"1.1897314953572317651e4932", 27},  // just above the largest finite value
        // longer than a token: looked at up to 255 characters
        {std::string(256, '1'), 256},
        {std::string(300, '1'), 256},
        {"x" + std::string(299, '1'), 1},
    };
    for (const Case& c : cases) {
        Conversion got = textToReal(c.text);
        EXPECT_EQ(got.errorPosition, c.position) << shown(c.text);
        EXPECT_EQ(hexBytes(got.value), "00 00 00 00 00 00 00 00 00 00") << shown(c.text);
    }
}

}  // namespace
