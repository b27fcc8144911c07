/*
 * Checks that dates written as day/month/year, with an optional time after a dash, are read into a
 * DateTime, and that bad input returns the fallback and logs one error. The main test works
 * through a table with a new log capture per case; two smaller tests cover the round trip through
 * Write and the validation and conversion done by DateTime itself.
 */
#include <chrono>
#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "base/json/TryDate.h"

namespace campfire {
namespace {

using nlohmann::json;

// No accepted case yields this date, so seeing it in a result means that the fallback was
// returned.
const DateTime kExisting{2001, 2, 3, 4, 5, 6};

TEST(TryDateTest, ReadsDayMonthYearWithOptionalTime) {
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+/\d+/\d+\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+/\d+\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = a/\d+/\d+\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+/\d+/\d+-\d+:\d+:\d+\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+/\d+/\d+-\d+:\d+\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+/\d+/\d+-\d+:\], with type string to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = \d+\], with type integer to date)");
    testsupport::ExpectLog(R"(Cannot convert \[Start = true\], with type boolean to date)");
    // The text starts with the day but DateTime starts with the year: "5/3/24" gives {2024, 3, 5}.
    // Time parts left out become 0, yet a colon with nothing after it is refused. Days are checked
    // against the calendar, so 29/2 passes for 2024 and fails for 2023.
    const struct {
        const char* document;
        DateTime expected;
        bool logged;
    } cases[] = {
        {R"("5/3/24-10:30:00")", {2024, 3, 5, 10, 30, 0}, false},
        {R"("5/3/2024")", {2024, 3, 5, 0, 0, 0}, false},
        {R"("5/3/24-10")", {2024, 3, 5, 10, 0, 0}, false},
        {R"("5/3/24-10:30")", {2024, 3, 5, 10, 30, 0}, false},
        {R"("05/03/24-7:5:9")", {2024, 3, 5, 7, 5, 9}, false},
        {R"("29/2/24")", {2024, 2, 29, 0, 0, 0}, false},
        {R"("1/1/1999")", {3999, 1, 1, 0, 0, 0}, false},  // below 2000 gets 2000 added
        {R"("1/1/0")", {2000, 1, 1, 0, 0, 0}, false},
        {"null", kExisting, false},
        {R"("")", kExisting, false},
        {R"("31/2/24")", kExisting, true},
        {R"("29/2/23")", kExisting, true},
        {R"("5/13/24")", kExisting, true},
        {R"("5/3")", kExisting, true},
        {R"("a/3/24")", kExisting, true},
        {R"("5/3/24-24:00:00")", kExisting, true},
        {R"("5/3/24-10:61")", kExisting, true},
        {R"("5/3/24-10:")", kExisting, true},
        {"20240305", kExisting, true},
        {"true", kExisting, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        testsupport::LogCapture log;
        EXPECT_EQ(TryDate::Read(json::parse(c.document), kExisting, "Start"), c.expected);
        EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
    }
}

TEST(TryDateTest, WritesTextItReadsBack) {
    const DateTime date{2024, 3, 5, 10, 30, 0};
    // Day and month are written without padding, minutes and seconds with two digits. The year is
    // written in full and is not below 2000, so Read adds nothing to it.
    EXPECT_EQ(TryDate::Write(date), json("5/3/2024-10:30:00"));
    EXPECT_EQ(TryDate::Read(TryDate::Write(date), kExisting), date);
}

TEST(DateTimeTest, ValidatesAndConverts) {
    // Make reports an impossible date through an empty optional; a year of 10000 is refused as
    // well.
    EXPECT_FALSE(DateTime::Make(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::Make(10000, 1, 1).has_value());
    ASSERT_TRUE(DateTime::Make(2024, 2, 29, 23, 59, 59).has_value());
    using namespace std::chrono;
    // One day and one second after the epoch: 86400 + 1.
    const auto seconds = DateTime{1970, 1, 2, 0, 0, 1}.ToSysSeconds();
    EXPECT_EQ(seconds.time_since_epoch(), 86401s);
}

}  // namespace
}  // namespace campfire
