// The float scanner: the grammar, the exact decimal it records (digits,
// exponent, Huge and Tiny, truncation past the capacity), independence
// from how a token is split, and that short numbers leave the storage alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compare/decimal_scanner.h"
#include "support/decimal_text.h"

namespace {

using compare::Decimal;
using compare::DecimalScanner;
using compare::Scale;

TEST(DecimalScanner, Grammar) {
    struct Case {
        const char* text;
        bool isFloat;
        const char* edge;
    };
    const Case cases[] = {
        {"0", true, "one digit"},
        {"-0", true, "negative zero"},
        {"+1", true, "plus sign"},
        {"1.", true, "digits and a point"},
        {".5", true, "a point and digits"},
        {"+.5e-3", true, "sign, bare point, signed exponent"},
        {"1.e5", true, "exponent after a trailing point"},
        {"1E-05", true, "capital E, exponent with a leading zero"},
        {"00.00", true, "zeros only"},
        {"12345678901234567890123456789012345.123456789012345678901234567890123", true,
         "35 digits before and after the point"},
        {"", false, "empty"},
        {".", false, "a point alone"},
        {"+", false, "a sign alone"},
        {"-.", false, "sign and point"},
        {".e5", false, "no digit before the exponent"},
        {"1e", false, "exponent mark without digits"},
        {"1e+", false, "exponent sign without digits"},
        {"1e+-5", false, "two exponent signs"},
        {"1e5.0", false, "a point in the exponent"},
        {"1e5e5", false, "two exponents"},
        {"e5", false, "exponent only"},
        {"--1", false, "two signs"},
        {"+-1", false, "two different signs"},
        {"1.2.3", false, "two points"},
        {"1,5", false, "decimal comma"},
        {"0x1p3", false, "hexadecimal float"},
        {"0x10", false, "hexadecimal integer"},
        {"inf", false, "infinity"},
        {"-Infinity", false, "infinity spelt out"},
        {"nan", false, "not a number"},
        {"1 ", false, "trailing blank"},
        {" 1", false, "leading blank"},
        {"1_000", false, "digit separator"},
        {"1d5", false, "another exponent letter"},
        {"\xd9\xa1", false, "a non-ASCII digit"},
    };
    for (const Case& c : cases) {
        ScannedDecimal x(c.text);
        EXPECT_EQ(x.isFloat, c.isFloat) << c.text << ": " << c.edge;
    }
}

TEST(DecimalScanner, ExactValue) {
    struct Case {
        const char* text;
        bool negative;
        Scale scale;
        std::uint64_t digitCount;
        std::int64_t top;          // Normal only
        std::uint64_t leading;     // short numbers only
        const char* edge;
    };
    const Case cases[] = {
        {"0", false, Scale::Normal, 0, 0, 0, "zero"},
        {"-0.000e5", false, Scale::Normal, 0, 0, 0, "negative zero is zero"},
        {"0e99999999999999999999999", false, Scale::Normal, 0, 0, 0, "zero with a huge exponent"},
        {"-0e-99999999999999999999999", false, Scale::Normal, 0, 0, 0, "zero with a tiny exponent"},
        {"000123.4500", false, Scale::Normal, 5, 3, 12345, "leading and trailing zeros dropped"},
        {"0.00120", false, Scale::Normal, 2, -2, 12, "zeros after the point before the first digit"},
        {"-1.5E-3", true, Scale::Normal, 2, -2, 15, "sign and exponent"},
        {"1000000000000000000000", false, Scale::Normal, 1, 22, 1, "trailing zeros fold into the exponent"},
        {"1e0000000000000000000000005", false, Scale::Normal, 1, 6, 1, "an exponent with many leading zeros"},
        {"1e1000000000000000000", false, Scale::Normal, 1, 1000000000000000001, 1, "exponent exactly 10^18"},
        {"1e-1000000000000000000", false, Scale::Normal, 1, -999999999999999999, 1, "exponent exactly -10^18"},
        // Past 10^18 the number's top decides, not the written exponent.
        {"1e1000000000000000001", false, Scale::Normal, 1, 1000000000000000002, 1, "exponent 10^18 + 1"},
        {"0.1e1000000000000000001", false, Scale::Normal, 1, 1000000000000000001, 1, "the value of 1e10^18"},
        {"100e-1000000000000000002", false, Scale::Normal, 1, -999999999999999999, 1, "the value of 1e-10^18"},
        {"0.1e2000000000000000000", false, Scale::Normal, 1, 2000000000000000000, 1, "the largest top"},
        {"1e2000000000000000000", false, Scale::Huge, 1, 0, 0, "top 2 * 10^18 + 1"},
        {"0.1e-2000000000000000000", false, Scale::Normal, 1, -2000000000000000000, 1, "the smallest top"},
        {"-0.01e-2000000000000000000", true, Scale::Tiny, 1, 0, 0, "top -(2 * 10^18) - 1"},
        {"0.00000000000000000001e2000000000000000019", false, Scale::Normal, 1, 2000000000000000000, 1,
         "zeros after the point bring a larger exponent back"},
        {"-12345e-1999999999999999999", true, Scale::Normal, 5, -1999999999999999994, 12345, "digits before a tiny exponent"},
        {"1e18446744073709551615", false, Scale::Huge, 1, 0, 0, "the largest exponent of 64 bits"},
        {"-2e-18446744073709551616", true, Scale::Tiny, 1, 0, 0, "an exponent past 64 bits"},
        {"5e99999999999999999999999999999", false, Scale::Huge, 1, 0, 0, "exponent of 29 digits"},
        {"9999999999999999999", false, Scale::Normal, 19, 19, 9999999999999999999u, "the largest short significand"},
        {"100000000000000000.1", false, Scale::Normal, 19, 18, 1000000000000000001u, "19 digits with 17 zeros inside"},
        {".0000000000000000000000000000001", false, Scale::Normal, 1, -30, 1, "30 zeros after the point"},
    };
    for (const Case& c : cases) {
        ScannedDecimal x(c.text);
        ASSERT_TRUE(x.isFloat) << c.text;
        const Decimal& v = x.value;
        EXPECT_EQ(v.negative, c.negative) << c.text << ": " << c.edge;
        EXPECT_EQ(v.scale, c.scale) << c.text << ": " << c.edge;
        EXPECT_EQ(v.digitCount, c.digitCount) << c.text << ": " << c.edge;
        if (c.scale == Scale::Normal) {
            EXPECT_EQ(v.top, c.top) << c.text << ": " << c.edge;
            EXPECT_EQ(v.leading, c.leading) << c.text << ": " << c.edge;
        }
        EXPECT_FALSE(v.truncated) << c.text;
    }
}

// The kept digits of a long number as characters.
std::string keptDigits(const Decimal& v) {
    std::string s;
    for (std::uint64_t i = 0; i < v.keptCount; ++i) s += static_cast<char>('0' + v.digits[i]);
    return s;
}

TEST(DecimalScanner, LongNumbersAndTheCapacity) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::uint64_t digitCount;
        std::int64_t top;
        std::string kept;
        bool truncated;
        const char* edge;
    };
    const Case cases[] = {
        {"12345678901234567891", 20, 20, 20, "12345678901234567891", false, "20 digits: the first long one"},
        {"1.0000000000000000000000001", 20, 26, 1, "", true, "a non-zero digit past the capacity"},
        {"1.0000000000000000000000000", 20, 1, 1, "", false, "zeros past the capacity are trailing"},
        {"123456789012345678901", 20, 21, 21, "1234567890123456789", true,
         "one digit too many; the kept zero at the end is dropped"},
        {"-0.000123456789012345678901234", 40, 24, -3, "123456789012345678901234", false, "within a larger capacity"},
        {"10000000000000000000000000000000000002e-40", 40, 38, -2, "10000000000000000000000000000000000002", false,
         "a run of zeros written only when a digit follows"},
    };
    for (const Case& c : cases) {
        ScannedDecimal x(c.text, c.capacity);
        ASSERT_TRUE(x.isFloat) << c.text;
        const Decimal& v = x.value;
        EXPECT_EQ(v.digitCount, c.digitCount) << c.edge;
        EXPECT_EQ(v.top, c.top) << c.edge;
        EXPECT_EQ(v.truncated, c.truncated) << c.edge;
        if (v.digitCount > compare::ShortDigitCount) {
            std::string expected = c.kept.empty() ? "1" : c.kept;
            EXPECT_EQ(keptDigits(v), expected) << c.edge;
            EXPECT_EQ(v.keptPlaces, c.truncated ? c.capacity : c.digitCount) << c.edge;
        }
    }
}

TEST(DecimalScanner, MoreDigitsThanTheDigitCapacity) {
    // 2^20 + 5 ones: the last five are dropped, and the value is known to lie
    // above the kept ones.
    std::string text(compare::DigitCapacity + 5, '1');
    text += ".5e-7";
    ScannedDecimal x(text);
    ASSERT_TRUE(x.isFloat);
    EXPECT_EQ(x.value.digitCount, compare::DigitCapacity + 6);
    EXPECT_EQ(x.value.top, static_cast<std::int64_t>(compare::DigitCapacity) + 5 - 7);
    EXPECT_TRUE(x.value.truncated);
    EXPECT_EQ(x.value.keptPlaces, compare::DigitCapacity);
    EXPECT_EQ(x.value.keptCount, compare::DigitCapacity);
}

bool sameDecimal(const Decimal& x, const Decimal& y) {
    if (x.negative != y.negative || x.scale != y.scale || x.digitCount != y.digitCount || x.top != y.top ||
        x.leading != y.leading || x.keptCount != y.keptCount || x.truncated != y.truncated ||
        x.keptPlaces != y.keptPlaces) {
        return false;
    }
    return x.keptCount == 0 || std::memcmp(x.digits, y.digits, x.keptCount) == 0;
}

// Feeds text in pieces cut at the given offsets (ascending).
bool scanInPieces(DecimalScanner& scanner, const std::string& text, const std::vector<std::size_t>& cuts) {
    scanner.start();
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        scanner.feed(std::string_view(text).substr(from, cut - from));
        from = cut;
    }
    scanner.feed(std::string_view(text).substr(from));
    return scanner.finish();
}

TEST(DecimalScanner, SplitsDoNotMatter) {
    const std::string texts[] = {
        "-000123.4500e+0007",
        "+.5e-3",
        "1.",
        "12345678901234567890123.000000000000000000001e-00000000000000000000000000000045",
        "1e1000000000000000001",
        "0.000000000000000000000000000000000000001234567890123456789012345678901234567890000",
        "1.2.3",
        "1e+",
        // A whole short token takes the one-pass scan, runs of eight digits
        // at once: every run length, at every place of the 19.
        "12345678",
        "-1234567.8901234567",
        "9999999999999999999",
        "1000000000000000000.0",
        "0.1234567890123456789",
        "00000000000000000000001.5",
        "123456789012345678.9",
        "3.14159265358979323e-5",
        "1.0e000000000000000000",
        "1e123456789012345678",
        "-0.0",
        "5.",
        ".",
        "+",
        "7-",
    };
    const std::size_t capacity = 24;  // small, so that the long ones are truncated
    for (const std::string& text : texts) {
        ScannedDecimal whole(text, capacity);
        std::vector<unsigned char> storage(capacity);
        DecimalScanner scanner(storage.data(), capacity);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            bool isFloat = scanInPieces(scanner, text, {cut});
            ASSERT_EQ(isFloat, whole.isFloat) << text << " cut at " << cut;
            if (isFloat) {
                EXPECT_TRUE(sameDecimal(scanner.number(), whole.value)) << text << " cut at " << cut;
            }
        }
        std::vector<std::size_t> everyByte;
        for (std::size_t cut = 1; cut < text.size(); ++cut) everyByte.push_back(cut);
        ASSERT_EQ(scanInPieces(scanner, text, everyByte), whole.isFloat) << text << " a byte at a time";
        if (whole.isFloat) {
            EXPECT_TRUE(sameDecimal(scanner.number(), whole.value)) << text << " a byte at a time";
        }
    }
}

TEST(DecimalScanner, MebibyteTokenInAnyPieces) {
    // A 1 MiB token: digits with zeros runs and an exponent, whole, in
    // 64 KiB pieces, a byte at a time and in random pieces.
    std::mt19937_64 random(7);
    std::string text = "-";
    while (text.size() < (std::size_t{1} << 20) - 8) {
        text += static_cast<char>('0' + random() % 10);
        if (random() % 50 == 0) text.append(random() % 3000, '0');
        if (text.size() == 500000) text += '.';
    }
    text += "e-123456";
    ScannedDecimal whole(text);
    ASSERT_TRUE(whole.isFloat);
    ASSERT_GT(whole.value.digitCount, compare::ShortDigitCount);

    ScannedDecimal other("0");  // a second storage of full capacity
    std::vector<std::size_t> pieces, bytes, randomCuts;
    for (std::size_t cut = 65536; cut < text.size(); cut += 65536) pieces.push_back(cut);
    for (std::size_t cut = 1; cut < text.size(); ++cut) bytes.push_back(cut);
    for (std::size_t cut = random() % 1000; cut < text.size(); cut += 1 + random() % 20000) randomCuts.push_back(cut);
    for (const auto& cuts : {pieces, bytes, randomCuts}) {
        ASSERT_TRUE(scanInPieces(other.scanner, text, cuts));
        EXPECT_TRUE(sameDecimal(other.scanner.number(), whole.value)) << cuts.size() << " cuts";
    }
}

TEST(DecimalScanner, ShortNumbersLeaveTheStorageAlone) {
    // Only the places of digits that are kept are ever written: short
    // significands stay in the integer, and trailing zeros are only counted.
    const std::string texts[] = {
        "123.456e7",
        "-9999999999999999999",
        std::string("1") + std::string(100000, '0'),
        std::string("0.") + std::string(100000, '0') + "5",
    };
    for (const std::string& text : texts) {
        std::vector<unsigned char> storage(1000, 0xAA);
        DecimalScanner scanner(storage.data(), storage.size());
        ASSERT_TRUE(scanInPieces(scanner, text, {}));
        EXPECT_EQ(std::count(storage.begin(), storage.end(), 0xAA), 1000) << shortened(text);
    }
    // A 25-digit number touches its 25 places and nothing beyond.
    std::vector<unsigned char> storage(1000, 0xAA);
    DecimalScanner scanner(storage.data(), storage.size());
    ASSERT_TRUE(scanInPieces(scanner, std::string("1234567890123456789012345") + std::string(500, '0'), {}));
    EXPECT_EQ(std::count(storage.begin() + 25, storage.end(), 0xAA), 975);
}

// shortDecimal, the one-pass reading of a whole short token, against the
// scanner: whenever it takes a token, the scanner takes it too and gives the
// same value; it takes every short float of the usual forms; and it never
// looks past the token, whatever follows it.
bool shortDecimalOf(const std::string& text, const std::string& after, Decimal& value) {
    std::string bytes = text + after + std::string(8, after.empty() ? '0' : after.back());
    return compare::shortDecimal(reinterpret_cast<const unsigned char*>(bytes.data()), text.size(), value);
}

void expectShortDecimalAgrees(const std::string& text) {
    ScannedDecimal whole(text);
    // What follows the token: digits, a point, an exponent mark, or nothing.
    for (const char* after : {"", "7", "0", ".", "e", " "}) {
        Decimal value;
        if (!shortDecimalOf(text, after, value)) continue;
        ASSERT_TRUE(whole.isFloat) << text << " followed by \"" << after << "\"";
        ASSERT_TRUE(sameDecimal(value, whole.value)) << text << " followed by \"" << after << "\"";
    }
}

TEST(ShortDecimal, TakesShortFloatsAsTheScannerDoes) {
    const struct {
        const char* text;
        bool taken;
        const char* edge;
    } cases[] = {
        {"0", true, "zero"},
        {"-0.000e5", true, "negative zero with an exponent"},
        {"000123.4500", true, "leading and trailing zeros"},
        {"0.00120", true, "zeros after the point before the first digit"},
        {"-1.5E-3", true, "sign and capital exponent"},
        {"+.5e+3", true, "plus, bare point, signed exponent"},
        {"1.", true, "a trailing point"},
        {"120000", true, "trailing zeros in the integer"},
        {"100.000", true, "trailing zeros on both sides of the point"},
        {"9999999999999999999", true, "19 places, the most it takes"},
        {"0.0000000000000000000000001", true, "25 zeros after the point"},
        {"00000000000000000000001.5", true, "22 leading zeros"},
        {"-1234567.8901234567", true, "17 digits, %.17g"},
        {"1.2345678901234567e-05", true, "%.17g with an exponent"},
        {"1e123456789012345678", true, "an exponent of 18 digits"},
        {"12345678901234567890", false, "20 places: the scanner's"},
        {"1e1234567890123456789", false, "an exponent of 19 digits: the scanner's"},
        {"", false, "empty"},
        {".", false, "a point alone"},
        {"-", false, "a sign alone"},
        {"1e", false, "an exponent mark alone"},
        {"1e+", false, "an exponent sign alone"},
        {"1.2.3", false, "two points"},
        {"--1", false, "two signs"},
        {"0x1p3", false, "hexadecimal"},
        {"1,5", false, "a comma"},
        {"inf", false, "infinity"},
        {"1 ", false, "a blank inside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        Decimal value;
        EXPECT_EQ(shortDecimalOf(c.text, "", value), c.taken) << c.text;
        expectShortDecimalAgrees(c.text);
    }
}

TEST(ShortDecimal, RandomTokensAgreeWithTheScanner) {
    // Tokens of the grammar's parts in random order and number, so that
    // malformed ones come too: signs, runs of digits and of zeros, points,
    // exponent marks, and now and then another byte.
    std::mt19937_64 random(11);
    const char* parts[] = {"-", "+", ".", "e", "E", "0", "00000000", "5", "12345678", "1234", "9", "x", "e-", "e+"};
    std::size_t taken = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = static_cast<int>(random() % 7); n >= 0; --n) text += parts[random() % std::size(parts)];
        if (text.size() > 31) text.resize(31);
        Decimal value;
        taken += shortDecimalOf(text, "", value);
        expectShortDecimalAgrees(text);
    }
    EXPECT_GT(taken, 10000u);  // the table above must not be all the taken ones
    // The benchmark's forms, every one of them taken.
    for (int i = 0; i < 20000; ++i) {
        double unit = static_cast<double>(random() >> 11) / 9007199254740992.0;
        double x = (unit - 0.5) * 2e6 * unit * unit;
        for (const char* format : {"%.17g", "%.15g", "%.6f", "%g"}) {
            char text[64];
            std::snprintf(text, sizeof text, format, x);
            Decimal value;
            EXPECT_TRUE(shortDecimalOf(text, "\n", value)) << text;
            expectShortDecimalAgrees(text);
        }
    }
}

TEST(DecimalScanner, StartForgetsThePreviousToken) {
    std::vector<unsigned char> storage(64);
    DecimalScanner scanner(storage.data(), storage.size());
    ASSERT_TRUE(scanInPieces(scanner, "-12345678901234567890123e-5", {}));
    ASSERT_FALSE(scanInPieces(scanner, "1e", {}));
    ASSERT_TRUE(scanInPieces(scanner, "7", {}));
    EXPECT_FALSE(scanner.number().negative);
    EXPECT_EQ(scanner.number().digitCount, 1u);
    EXPECT_EQ(scanner.number().top, 1);
    EXPECT_EQ(scanner.number().leading, 7u);
}

}  // namespace
