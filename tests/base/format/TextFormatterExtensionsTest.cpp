/*
 * Fixes the exact texts that numbers, durations and names turn into on screen. Large amounts are
 * split into groups of a thousand with a suffix and then cut, not rounded, by the same kind of
 * decimal trimming that the dot format tests check alone. The time tests show that overloads of
 * one name follow different rules for float seconds, double seconds and a TimeSpan, so an
 * argument's type decides the text. The last tests work on UTF-8 bytes, where a letter may take
 * several bytes and must not be split.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/format/TextFormatterExtensions.h"

namespace {

using campfire::TextFormatterExtensions;
using campfire::TimeSpan;
using F = TextFormatterExtensions;

TEST(IdleFormatTest, WorkedExamples) {
    struct Case {
        double amount;
        int digits;
        int skipThousand;
        const char* text;
    };
    // The group is the power of a thousand: 12345 is 12.345 in group 1, cut to one decimal as
    // 12.3K. Decimals show only from group skipThousand upwards, so with a skip of 2 the amount
    // 1234 (group 1) reads 1K, while 1234567 (group 2) reads 1.2M. Cutting goes towards zero and
    // keeps the sign, which is why -0.05 reads -0. The last row is 2e-9 scaled by 10^6, two groups
    // below the units, and -2 is still above its skip of -5.
    const Case cases[] = {
        {0, 1, 1, "0"},
        {7, 1, 1, "7"},
        {999.9, 1, 1, "999"},
        {1000, 1, 1, "1K"},
        {1050, 1, 1, "1K"},
        {1250, 1, 1, "1.2K"},
        {1999, 1, 1, "1.9K"},
        {12345, 1, 1, "12.3K"},
        {999999, 1, 1, "999.9K"},
        {1000000, 1, 1, "1M"},
        {2000000, 1, 1, "2M"},
        {2.5e9, 1, 1, "2.5B"},
        {1e12, 1, 1, "1T"},
        {1e15, 1, 1, "1Aa"},
        {1.23e18, 1, 1, "1.2Ab"},
        {4.56e45, 1, 1, "4.5Ak"},
        {1.7e308, 1, 1, "170Dt"},
        {-1500, 1, 1, "-1.5K"},
        {-0.05, 1, 1, "-0"},
        {0.5, 1, 1, "0"},
        {100, 1, 1, "100"},
        {10000, 1, 1, "10K"},
        {1234, 2, 1, "1.23K"},
        {1234, 1, 2, "1K"},
        {1234567, 1, 2, "1.2M"},
        {12.75, 1, 0, "12.7"},
        {0.25, 2, 0, "0.25"},
        {0.0005, 1, 1, "0"},     // negative group: empty suffix, no decimals, no exponent
        {2e-9, 3, -5, "0.002"},  // even with decimals asked for, no exponent form
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::exFormatCoinsForUi(c.amount, c.digits, c.skipThousand), c.text)
            << c.amount << " digits " << c.digits << " skip " << c.skipThousand;
}

TEST(IdleFormatTest, EverySuffixInOrderAndTheGroupBoundaries) {
    EXPECT_EQ(F::Suffix(0), "");
    // Single letters end at group 4. From group 5 on, (g - 5) / 26 picks the capital and (g - 5) %
    // 26 the small letter: 108 gives 3 and 25, so Dz. Groups outside 0 to 108 have an empty
    // suffix.
    EXPECT_EQ(F::Suffix(4), "T");
    EXPECT_EQ(F::Suffix(5), "Aa");
    EXPECT_EQ(F::Suffix(30), "Az");
    EXPECT_EQ(F::Suffix(31), "Ba");
    EXPECT_EQ(F::Suffix(57), "Ca");
    EXPECT_EQ(F::Suffix(83), "Da");
    EXPECT_EQ(F::Suffix(108), "Dz");
    EXPECT_EQ(F::Suffix(109), "");
    EXPECT_EQ(F::Suffix(-1), "");
    // Each group from Aa to Dt, read through the format itself at 10^(3g).
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // 102 is the last group a double can reach: 10^306 fits, 10^309 is beyond the largest double.
    for (int g = 5; g <= 102; ++g) {
        const std::string suffix{static_cast<char>('A' + (g - 5) / 26), letters[static_cast<std::size_t>((g - 5) % 26)]};
        // Doubling moves the amount off the group's lower edge, where a slightly low power or
        // logarithm would land it one group down.
        EXPECT_EQ(F::exFormatCoinsForUi(std::pow(10.0, 3.0 * g) * 2.0), "2" + suffix) << g;
    }
}

TEST(IdleFormatTest, NotANumberAndInfinityShowSaneTexts) {
    EXPECT_EQ(F::exFormatCoinsForUi(std::numeric_limits<double>::quiet_NaN()), "0");
    // Infinity is shown as the largest double, about 1.797e308, which is 179.7 times 10^306 and so
    // group 102, Dt.
    EXPECT_EQ(F::exFormatCoinsForUi(std::numeric_limits<double>::infinity()), "179.7Dt");
    EXPECT_EQ(F::exFormatCoinsForUi(-std::numeric_limits<double>::infinity()), "-179.7Dt");
    EXPECT_EQ(F::exToIdleFormat(std::numeric_limits<float>::quiet_NaN()), "0");
    // The smallest positive double lies over a hundred groups below the units and must still read
    // as a plain 0, without suffix or exponent.
    EXPECT_EQ(F::exFormatCoinsForUi(std::numeric_limits<double>::denorm_min()), "0");
    EXPECT_EQ(F::exToIdleIncome(std::numeric_limits<float>::infinity()), "179.7Dt/m");
}

TEST(IdleFormatTest, OverloadsIncomeAndSpeed) {
    EXPECT_EQ(F::exToIdleFormat(std::int32_t{1500}), "1.5K");
    // Close to the top of the 64-bit range, whose limit is about 9.22e18. It is 9 in group 6.
    EXPECT_EQ(F::exToIdleFormat(std::int64_t{9'000'000'000'000'000'000}), "9Ab");
    EXPECT_EQ(F::exToIdleFormat(1250.f), "1.2K");
    // The float overload turns a rate per second into one per minute, 2.5 times 60 is 150, while
    // the double overload on the next line stays per second. Changing an argument from float to
    // double therefore changes the unit shown.
    EXPECT_EQ(F::exToIdleIncome(2.5f), "150/m");
    EXPECT_EQ(F::exToIdleIncome(1500.0), "1.5K/s");
    EXPECT_EQ(F::exFormatCoinsSpeed(2500.f), "2.5K/ SEC");
}

TEST(DotFormatTest, CutsDecimalsWithoutRounding) {
    struct Case {
        const char* text;
        const char* separator;
        int digits;
        const char* expected;
    };
    // The cut comes first, then trailing zeros go, and then a separator left bare: 120.04 with one
    // digit becomes 120.0 and then 120. Asking for more digits than the text has adds none, but
    // zeros at the end still go, so 3.750 with five digits gives 3.75.
    const Case cases[] = {
        {"120.04", ".", 1, "120"},
        {"120.04", ".", 2, "120.04"},
        {"1.99", ".", 1, "1.9"},
        {"10", ".", 1, "10"},       // no separator: unchanged, zeros kept
        {"3.750", ".", 5, "3.75"},
        {"5.5", ".", 0, "5"},
        {"5.5", ".", -3, "5"},      // negative digits count as 0
        {"1,25", ",", 1, "1,2"},
        {"7.77", "", 1, "7.77"},    // no separator to look for
    };
    for (const auto& c : cases) EXPECT_EQ(F::exDotFormat(std::string_view(c.text), c.separator, c.digits), c.expected);
    // Without a separator argument both the comma and the dot are recognised.
    EXPECT_EQ(F::exDotFormat(std::string_view("3,75"), 1), "3,7");
    EXPECT_EQ(F::exDotFormat(std::string_view("3.75"), 1), "3.7");
    EXPECT_EQ(F::exDotFormat(0.1 + 0.2, 3), "0.3");  // 15 digits: 0.300000000000000
    // A float is written with 7 significant digits, so there are only seven decimals although ten
    // are asked for.
    EXPECT_EQ(F::exDotFormat(1.0f / 3.0f, 10), "0.3333333");
    EXPECT_EQ(F::exDotFormat(123456789.0, 2), "123456789");
}

TEST(TimeFormatTest, HumanFormatFromFloatSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds are rounded to a whole number before they are split, with halves going to the even
    // side: 60.5 gives 60 and 61.5 gives 62. Rounding first carries 59.5 into the next minute,
    // 01:00, where rounding the seconds alone would show 00:60. Hours run on past 24 instead of
    // becoming days.
    const Case cases[] = {
        {0.f, "00:00"},      {5.f, "00:05"},         {3599.f, "59:59"},       {59.5f, "01:00"},
        {60.5f, "01:00"},    {61.5f, "01:02"},       {3600.f, "01:00:00"},    {3725.f, "01:02:05"},
        {86399.f, "23:59:59"}, {86400.f, "24:00:00"}, {90061.f, "25:01:01"},  {360005.f, "100:00:05"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(F::exToHumanTimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(TimeFormatTest, HumanFormatFromDoubleSecondsAndFromADuration) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Doubles are cut, not rounded, so 59.9 stays 59. Leading parts appear only when needed: under
    // a minute there are just the seconds, and from 86400 on the days stand in front, apart from
    // the clock by a blank.
    const Case cases[] = {
        {7.0, "07"}, {59.9, "59"}, {60.0, "01:00"}, {3599.0, "59:59"}, {3600.0, "01:00:00"},
        {86400.0, "01 00:00:00"}, {90061.0, "01 01:01:01"}, {12.0 * 86400.0 + 5.0, "12 00:00:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(F::exToHumanTimeFormat(c.seconds), c.text) << c.seconds;
    // A TimeSpan shows hours and minutes of the day only. 90061 seconds is 1 day, 1 hour, 1 minute
    // and 1 second, and both the day and the last second are dropped.
    EXPECT_EQ(F::exToHumanTimeFormat(TimeSpan::FromSeconds(90061.0)), "01:01");
    EXPECT_EQ(F::exToHumanTimeFormat(TimeSpan::FromSeconds(300.0)), "00:05");
}

TEST(TimeFormatTest, ShortAndFullFormats) {
    // Shows two neighbouring units, starting from the largest that is not zero. Minutes and
    // seconds are the smallest pair, so zero reads 0M 0S and not an empty text.
    EXPECT_EQ(F::exToShortTimeFormat(2.f * 86400.f + 5.f * 3600.f), "2D 5H");
    EXPECT_EQ(F::exToShortTimeFormat(5.f * 3600.f + 3.f * 60.f), "5H 3M");
    EXPECT_EQ(F::exToShortTimeFormat(187.f), "3M 7S");
    EXPECT_EQ(F::exToShortTimeFormat(0.f), "0M 0S");

    struct Case {
        float seconds;
        const char* text;
    };
    // Units that are zero are left out, and the hour and minute parts bring their own blank, which
    // stays at the end when no seconds follow. Zero seconds thus gives an empty text, which a
    // caller has to expect.
    const Case cases[] = {
        {3725.f, "1h 2m 5s"}, {90000.f, "25h "}, {3600.f, "1h "}, {60.f, "1m "},
        {59.f, "59s"},        {0.f, ""},         {-3725.f, "1h 2m 5s"},  // the magnitude
    };
    for (const auto& c : cases) EXPECT_EQ(F::exToFullTimeFormat(c.seconds), c.text) << c.seconds;
}

TEST(TimeSpanTest, SecondsRoundToMillisecondsAwayFromZeroAndSaturate) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks % TimeSpan::kTicksPerMillisecond, 0);
    // 0.0025 seconds is 2.5 milliseconds and becomes 3; the negative one becomes -3, so the
    // rounding mirrors around zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0025).Ticks, 3 * TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0025).Ticks, -3 * TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks, 0);
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks, std::numeric_limits<std::int64_t>::max());
    // The lowest 64-bit value has no positive counterpart, so the magnitude has to stop at the
    // maximum instead of overflowing.
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Duration().Ticks, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(F::exToHumanTimeFormat(std::numeric_limits<float>::infinity()).empty());
}

TEST(TextFormatTest, CamelCaseAndCapitalLetters) {
    EXPECT_EQ(F::exSplitCamelCase("MoveSpeedBonus"), "Move Speed Bonus");
    EXPECT_EQ(F::exSplitCamelCase("  already spaced "), "already spaced");
    // A capital gets its blank even straight after another capital, so abbreviations are spread
    // out too.
    EXPECT_EQ(F::exSplitCamelCase("ABC"), "A B C");
    EXPECT_EQ(F::exSplitCamelCase(""), "");
    EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("MoveSpeed"), "Move Speed");
    // Every capital except one at the very start gets a blank, also when a blank is already there,
    // so one becomes two.
    EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters(" Lead"), "  Lead");  // nothing is trimmed
    // The accented capital is two bytes long. The blank goes before its first byte, because one
    // between the two would break the letter.
    EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("\xC3\x89t\xC3\xA9\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9 \xC3\x89t\xC3\xA9");
    EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("\xD0\x94\xD0\xB0\xD0\x94\xD0\xB0"), "\xD0\x94\xD0\xB0 \xD0\x94\xD0\xB0");
    EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("a\xC3"), "a\xC3");  // a cut sequence stays as it is
}

// Titles and names in capitals: a to z only, every other byte (a UTF-8 letter's) kept whole.
TEST(TextFormatTest, ToUpperRaisesAToZAndKeepsEveryOtherByte) {
    EXPECT_EQ(F::exToUpper("Wood planks 2x"), "WOOD PLANKS 2X");
    EXPECT_EQ(F::exToUpper(""), "");
    EXPECT_EQ(F::exToUpper("caf\xC3\xA9"), "CAF\xC3\xA9");
    // In ASCII the braces and the tilde follow z, and the brackets and underscore lie between Z
    // and a, so a range test that reaches too far would change them.
    EXPECT_EQ(F::exToUpper("{} [x]_~"), "{} [X]_~");
}

// Capitals of every alphabet, by the C library's classification, against their small letters.
TEST(TextFormatTest, CapitalsOfEveryAlphabetGetTheirBlank) {
    struct Case {
        const char* what;
        const char* upper;
        const char* lower;
    } const cases[] = {
        {"Latin", "A", "a"},
        {"Armenian Ayb", "\xD4\xB1", "\xD5\xA1"},
        {"Latin Extended-B B with hook", "\xC6\x81", "\xC9\x93"},
        {"Latin Extended-B DZ with caron", "\xC7\x84", "\xC7\x86"},
        {"full-width A", "\xEF\xBC\xA1", "\xEF\xBD\x81"},
        {"Cyrillic Zhe with breve (U+04C1)", "\xD3\x81", "\xD3\x82"},
        {"Cyrillic Em with tail (U+04CD)", "\xD3\x8D", "\xD3\x8E"},
        {"Greek Sigma", "\xCE\xA3", "\xCF\x83"},
        {"Georgian An", "\xE1\x82\xA0", "\xE2\xB4\x80"},
    };
    // The letters take one, two or three bytes, and the blank must land before the whole sequence
    // each time.
    for (const auto& c : cases) {
        const std::string u = c.upper, l = c.lower;
        EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("x" + u + l), "x " + u + l) << c.what;
        EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters("x" + l + l), "x" + l + l) << c.what << ": a small letter gets none";
        EXPECT_EQ(F::exAddSpaceBetweenCapitalLetters(u + u), u + " " + u) << c.what << ": none before the first";
    }
}

}  // namespace
