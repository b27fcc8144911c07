/*
 * Checks the two converters that read number lists from text, a single number or an array, and
 * write them back as one text. Bad pieces inside a text or array are dropped, while a value of an
 * unusable kind returns the caller's existing list; neither is logged. The two differ in
 * separators, so a text meant for one can read differently in the other.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "base/json/TryFloatArray.h"
#include "base/json/TryIntArray.h"

namespace campfire {
namespace {

using nlohmann::json;

// These numbers appear in no document below, so getting them back means the converter kept the
// existing list.
const std::vector<std::int32_t> kIntExisting{42};
const std::vector<float> kFloatExisting{4.5f};

TEST(TryIntArrayTest, ReadsTextsNumbersAndArrays) {
    // In an array, each element is judged alone: "2" is parsed, while "x" and 3.5 are dropped. A
    // single 7.5 has no list around it to drop from, so the existing list is kept.
    const struct {
        const char* document;
        std::vector<std::int32_t> expected;
    } cases[] = {
        {R"("5;10;20")", {5, 10, 20}},
        {R"("5; 10; 20")", {5, 10, 20}},
        {R"("5,10,20")", {5, 10, 20}},
        {R"("5, 10,20,")", {5, 10, 20}},
        {R"("1;x;;3")", {1, 3}},
        {R"("1,5;2")", {2}},            // ";" present: "," no longer splits
        {R"("1.5, 2")", {2}},
        {R"("99999999999;1")", {1}},    // past 32 bits: skipped like any bad piece
        {R"("")", {}},                  // a text always gives a new list
        {R"("abc")", {}},
        {"7", {7}},
        {"7.0", {7}},
        {"7.5", kIntExisting},
        {"true", kIntExisting},
        {"null", kIntExisting},
        {R"({"a":1})", kIntExisting},
        {R"([1, "2", "x", 3.5, 4])", {1, 2, 4}},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(TryIntArray::Read(json::parse(c.document), kIntExisting, "v"), c.expected);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TryFloatArrayTest, SplitsOnSemicolonsOnly) {
    // A comma never splits here, so "1.5,2" is one unreadable piece and gives an empty list, not
    // the existing one. 1e39 is beyond the largest float, about 3.4e38, and is dropped.
    const struct {
        const char* document;
        std::vector<float> expected;
    } cases[] = {
        {R"("5;10;20")", {5.f, 10.f, 20.f}},
        {R"("1.5;abc;;2")", {1.5f, 2.f}},
        {R"("0.5; 0.25;")", {0.5f, 0.25f}},
        {R"(" -1e-1 ")", {-0.1f}},
        {R"("1.5,2")", {}},
        {R"("1e39;1")", {1.f}},
        {"7", {7.f}},
        {"0.25", {0.25f}},
        {"false", kFloatExisting},
        {"null", kFloatExisting},
        {"[0.5, \"0.25\", null, 2]", {0.5f, 0.25f, 2.f}},
    };
    testsupport::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        EXPECT_EQ(TryFloatArray::Read(json::parse(c.document), kFloatExisting, "v"), c.expected);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ListConvertersTest, WriteOneJoinedText) {
    // Each writer joins with a separator its own reader splits on: a comma for integers, a
    // semicolon for floats. An empty list becomes an empty text, which reads back as an empty
    // list.
    EXPECT_EQ(TryIntArray::Write({1, 2, 3}), json("1, 2, 3"));
    EXPECT_EQ(TryIntArray::Write({}), json(""));
    EXPECT_EQ(TryFloatArray::Write({0.5f, 2.f, 0.1f}), json("0.5; 2; 0.1"));
    EXPECT_EQ(TryFloatArray::Write({}), json(""));
    // The fallback is empty, so a refused text could not pass for a successful round trip.
    EXPECT_EQ(TryIntArray::Read(TryIntArray::Write({-1, 0, 9}), {}), (std::vector<std::int32_t>{-1, 0, 9}));
    EXPECT_EQ(TryFloatArray::Read(TryFloatArray::Write({0.1f, 3.f}), {}), (std::vector<float>{0.1f, 3.f}));
}

}  // namespace
}  // namespace campfire
