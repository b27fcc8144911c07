/*
 * Feeds JSON values to the four number converters and checks both the number returned and whether
 * an error was logged. The table tests parse a JSON snippet, pass it to Read with a fallback and a
 * path, and compare the result with the expected number. A new LogCapture in every round keeps the
 * log count of one case apart from the next. The patterns given to ExpectLog at the top of a test
 * describe the error lines of its refused cases, so a new refused case may need a new pattern. The
 * last test goes the other way, from Write back to Read.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "base/json/TryDouble.h"
#include "base/json/TryFloat.h"
#include "base/json/TryInt.h"
#include "base/json/TryLong.h"

namespace campfire {
namespace {

using nlohmann::json;

template <class T>
struct NumberCase {
    // Quotes inside the raw literal belong to the JSON: R"("5")" is a JSON string, while "5" is a
    // JSON number.
    const char* document;  // the JSON value as written in a document
    T expected;
    // True where the value is refused with an error. Empty text and null also keep the fallback,
    // but silently.
    bool logged;
};

// Differs from every converted result in the table, so getting 7 back proves that the fallback was
// kept.
constexpr std::int32_t kIntExisting = 7;

// Text may carry outer blanks and a plus sign but must be a whole number: "12.5" is refused,
// although the JSON number 2.5 is rounded to 2. Whole numbers that fit 64 bits but not 32 wrap
// round: 3000000000 - 4294967296 = -1294967296.
const NumberCase<std::int32_t> kIntCases[] = {
    {R"("12")", 12, false},
    {R"(" -12 ")", -12, false},
    {R"("+5")", 5, false},
    {R"("")", kIntExisting, false},
    {"null", kIntExisting, false},
    {R"("abc")", kIntExisting, true},
    {R"("12.5")", kIntExisting, true},
    {R"("1e3")", kIntExisting, true},
    {R"("   ")", kIntExisting, true},
    {"5", 5, false},
    {"-5", -5, false},
    {"3000000000", -1294967296, false},    // low 32 bits of the 64-bit value
    {R"("3000000000")", -1294967296, false},
    {"2.5", 2, false},                     // halves to the even neighbour
    {"3.5", 4, false},
    {"-2.5", -2, false},
    {"2.6", 3, false},
    {"true", 1, false},
    {"false", 0, false},
    {"1e19", kIntExisting, true},          // past 64 bits
    {"18446744073709551615", kIntExisting, true},
    {R"("99999999999999999999")", kIntExisting, true},
    {"[1]", kIntExisting, true},
    {R"({"a":1})", kIntExisting, true},
};

TEST(TryIntTest, ReadsLenientlyAndLogsOnlyFailures) {
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = abc\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \d+\.\d+\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \d+e\d+\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count =    \], with type string to int\d+)");
    // The JSON number 1e19 is held as a double and printed with a plus in its exponent, unlike the
    // text "1e3", which is logged as written.
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \d+e\+\d+\], with type double to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \d+\], with type integer to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \d+\], with type string to int\d+)");
    // Arrays and objects are logged as a count of elements or members, not with their contents.
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \[\.\.\. \d+ elements\]\], with type array to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Items\[\d+\]\.Count = \{\.\.\. \d+ members\}\], with type object to int\d+)");
    for (const auto& c : kIntCases) {
        SCOPED_TRACE(c.document);
        testsupport::LogCapture log;
        EXPECT_EQ(TryInt::Read(json::parse(c.document), kIntExisting, "Items[0].Count"), c.expected);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
        // Counting the lines of every level as well shows that a successful read logs nothing at
        // all, not even a warning.
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
}

TEST(TryIntTest, LogLineNamesPathValueAndTypes) {
    testsupport::ExpectLog(R"(Cannot convert \[\[\d+\]\.Count = abc\], with type string to int\d+)");
    testsupport::LogCapture log;
    TryInt::Read(json("abc"), 1, "[3].Count");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::log::Level::Error);
    // The path is printed as passed in, so its own brackets appear inside the outer pair.
    EXPECT_EQ(log.Lines()[0].text, "Cannot convert [[3].Count = abc], with type string to int32");
}

// 3000000000 survives here, where TryInt wraps it. Two of the refused values lie just outside the
// signed range: the text 9223372036854775808 is INT64_MAX plus one, and 9.3e18 is above the limit
// of about 9.22e18.
TEST(TryLongTest, KeepsAllSixtyFourBits) {
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+\], with type integer to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+\.\d+e\+\d+\], with type double to int\d+)");
    const NumberCase<std::int64_t> cases[] = {
        {"3000000000", 3000000000LL, false},
        {R"("-9223372036854775808")", INT64_MIN, false},
        {"9223372036854775807", INT64_MAX, false},
        {"18446744073709551615", 9, true},
        {R"("9223372036854775808")", 9, true},
        {"2.5", 2, false},
        {"9.3e18", 9, true},
        {R"("")", 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        testsupport::LogCapture log;
        EXPECT_EQ(TryLong::Read(json::parse(c.document), 9, "v"), c.expected);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
    }
}

// Blanks, a sign, an exponent and a missing leading zero are accepted in text. The range limit
// holds for both forms: 1e39 is above the largest float, about 3.4e38, whether it comes as text or
// as a number.
TEST(TryFloatTest, ReadsDecimalTextOnly) {
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+,\d+\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = inf\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = NaN\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+x\d+\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+e\d+\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+e\+\d+\], with type double to float)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+\.\d+f\], with type string to float)");
    constexpr float kExisting = -1.f;
    const NumberCase<float> cases[] = {
        {R"("1.5")", 1.5f, false},
        {R"(" 2e3 ")", 2000.f, false},
        {R"("-.5")", -0.5f, false},
        {R"("+0.25")", 0.25f, false},
        {"3", 3.f, false},
        {"0.1", 0.1f, false},
        {"true", 1.f, false},
        {R"("")", kExisting, false},
        {"null", kExisting, false},
        {R"("1,5")", kExisting, true},   // "." is the only decimal point
        {R"("inf")", kExisting, true},
        {R"("NaN")", kExisting, true},
        {R"("0x10")", kExisting, true},
        {R"("1e39")", kExisting, true},  // past the float range
        {"1e39", kExisting, true},
        {R"("1.5f")", kExisting, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        testsupport::LogCapture log;
        // The comparison is exact, so the converter has to return the very float that the literal
        // gives, such as 0.1f for 0.1.
        EXPECT_EQ(TryFloat::Read(json::parse(c.document), kExisting, "v"), c.expected);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
    }
}

// 1e39 passes here although TryFloat refuses it. 1e400 is refused because a double ends near
// 1.8e308, and the fallback 2.0 comes back.
TEST(TryDoubleTest, ReadsTheWholeDoubleRange) {
    testsupport::ExpectLog(R"(Cannot convert \[v = abc\], with type string to double)");
    testsupport::ExpectLog(R"(Cannot convert \[v = \d+e\d+\], with type string to double)");
    const NumberCase<double> cases[] = {
        {R"("1e39")", 1e39, false},
        {"1.25", 1.25, false},
        {"-4", -4.0, false},
        {R"(" 0.1 ")", 0.1, false},
        {R"("abc")", 2.0, true},
        {R"("1e400")", 2.0, true},
        {"false", 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        testsupport::LogCapture log;
        EXPECT_EQ(TryDouble::Read(json::parse(c.document), 2.0, "v"), c.expected);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
    }
}

// Write yields a JSON string, not a JSON number: json("-12") holds text.
TEST(NumberConvertersTest, WriteTextThatReadsBack) {
    EXPECT_EQ(TryInt::Write(-12), json("-12"));
    EXPECT_EQ(TryLong::Write(3000000000LL), json("3000000000"));
    // Nine significant digits would show this float as 0.100000001; the short form is expected
    // instead.
    EXPECT_EQ(TryFloat::Write(0.1f), json("0.1"));
    EXPECT_EQ(TryDouble::Write(2.5), json("2.5"));
    // One third has no finite decimal form, so an exact match shows that Write kept enough digits
    // to identify the value.
    EXPECT_EQ(TryFloat::Read(TryFloat::Write(1.0f / 3.0f), 0.f), 1.0f / 3.0f);
    EXPECT_EQ(TryDouble::Read(TryDouble::Write(1.0 / 3.0), 0.0), 1.0 / 3.0);
}

}  // namespace
}  // namespace campfire
