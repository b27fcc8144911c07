/*
 * Checks how JsonFieldReader fills records from JSON. A record starts with its defaults, and its
 * ReadFields binds each key to a field; a value that is missing, null or of the wrong type leaves
 * the default standing. Missing and null are silent, while a wrong type logs one error with the
 * path to the value, except through the silent TryEnum. The tests compare against a default-built
 * record and count the captured log lines.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/LogCapture.h"
#include "base/enums/eResourceItem.h"
#include "base/json/JsonFieldReader.h"
#include "base/json/TryEnum.h"
#include "base/json/TryFloatArray.h"
#include "base/json/TryInt.h"

namespace campfire {
namespace {

using nlohmann::json;

// Serves as a nested record, as a list element and as a whole document. Its defaults are not zero,
// so a kept default cannot be mistaken for a cleared field.
struct PriceJson {
    double Base = 1.0;
    std::vector<float> Weights{9.f};

    void ReadFields(JsonFieldReader& r) {
        r.Read("Base", Base);
        // Goes through a converter that also takes a text such as "1;2" or a single number, where
        // a plain Read of a list wants a JSON array.
        r.ReadWith<TryFloatArray>("Weights", Weights);
    }
};

struct SampleJson {
    static constexpr std::string_view kCustomName = "Sample";

    bool Enabled = false;
    std::int32_t Count = 3;
    std::int64_t Big = 4;
    float Speed = 0.5f;
    double Income = 2.0;
    std::string Name = "none";
    eResourceItem Type = eResourceItem::Undefined;
    eResourceItem Lenient = eResourceItem::Undefined;
    std::int32_t LenientCount = 1;
    std::vector<std::int32_t> Levels{1};
    std::vector<std::string> Tags{"x"};
    std::vector<eResourceItem> Inputs{eResourceItem::Wood};
    engine::Color Tint{0.1f, 0.2f, 0.3f, 0.4f};
    PriceJson Price;
    std::vector<PriceJson> Steps;

    // Fields are passed by reference and already hold their defaults, so the reader can leave one
    // alone simply by not writing to it.
    void ReadFields(JsonFieldReader& r) {
        r.Read("Enabled", Enabled);
        r.Read("Count", Count);
        r.Read("Big", Big);
        r.Read("Speed", Speed);
        r.Read("Income", Income);
        r.Read("Name", Name);
        r.Read("Type", Type);
        // Same field type as Type above, but through TryEnum: spaces around the name are allowed
        // and a bad value is not logged.
        r.ReadWith<TryEnum<eResourceItem>>("Lenient", Lenient);
        // Accepts numeric text such as "8", which the plain Read used for Count and Big does not.
        // Unlike TryEnum, it logs a text it cannot convert.
        r.ReadWith<TryInt>("LenientCount", LenientCount);
        r.Read("Levels", Levels);
        r.Read("Tags", Tags);
        r.Read("Inputs", Inputs);
        r.Read("Tint", Tint);
        r.Read("Price", Price);
        r.Read("Steps", Steps);
    }
};

TEST(JsonFieldReaderTest, ReadsMatchingValues) {
    // Several values match only after a harmless conversion: the integer 2 for a float, the whole
    // number 2.0 in an integer list, and 2 beside a name in an enum list, where it means Stone.
    // Big is past the 32-bit limit of 2147483647, so it would not survive a 32-bit read.
    const json doc = json::parse(R"({
        "Enabled": true, "Count": 12, "Big": 3000000000, "Speed": 2, "Income": 1.5, "Name": "camp",
        "Type": "Stone", "Lenient": " Herb ", "LenientCount": "8",
        "Levels": [1, 2.0, 3], "Tags": ["a", "b"], "Inputs": ["Food", 2],
        "Tint": {"r": 1, "b": 0.5}, "Price": {"Base": 7, "Weights": "1;2"},
        "Steps": [{"Base": 1}, {"Weights": 3}]
    })");
    testsupport::LogCapture log;
    const auto sample = JsonFieldReader::ReadRecord<SampleJson>(doc);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(sample.Enabled);
    EXPECT_EQ(sample.Count, 12);
    EXPECT_EQ(sample.Big, 3000000000LL);
    EXPECT_EQ(sample.Speed, 2.f);
    EXPECT_EQ(sample.Income, 1.5);
    EXPECT_EQ(sample.Name, "camp");
    EXPECT_EQ(sample.Type, eResourceItem::Stone);
    EXPECT_EQ(sample.Lenient, eResourceItem::Herb);
    EXPECT_EQ(sample.LenientCount, 8);
    EXPECT_EQ(sample.Levels, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(sample.Tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sample.Inputs, (std::vector<eResourceItem>{eResourceItem::Food, eResourceItem::Stone}));
    EXPECT_EQ(sample.Tint, (engine::Color{1.f, 0.2f, 0.5f, 0.4f}));  // missing channels keep theirs
    EXPECT_EQ(sample.Price.Base, 7.0);
    EXPECT_EQ(sample.Price.Weights, (std::vector<float>{1.f, 2.f}));
    ASSERT_EQ(sample.Steps.size(), 2u);
    EXPECT_EQ(sample.Steps[0].Base, 1.0);
    EXPECT_EQ(sample.Steps[0].Weights, (std::vector<float>{9.f}));  // a fresh record's default
    // The single number 3 becomes a list of one and replaces the default 9 instead of being added
    // to it.
    EXPECT_EQ(sample.Steps[1].Weights, (std::vector<float>{3.f}));
}

TEST(JsonFieldReaderTest, MissingKeysAndNullsKeepFieldsSilently) {
    testsupport::LogCapture log;
    const SampleJson defaults;
    // The second text sets a number, a string, a list and a record to null, and each must behave
    // as if its key were absent.
    for (const char* text : {"{}", R"({"Count": null, "Name": null, "Steps": null, "Price": null})"}) {
        const auto sample = JsonFieldReader::ReadRecord<SampleJson>(json::parse(text));
        EXPECT_EQ(sample.Count, defaults.Count);
        EXPECT_EQ(sample.Name, defaults.Name);
        EXPECT_EQ(sample.Price.Weights, defaults.Price.Weights);
        EXPECT_TRUE(sample.Steps.empty());
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(JsonFieldReaderTest, WrongTypesKeepFieldsAndLogEachOnce) {
    // One pattern for each of the fourteen errors counted below. Arrays and objects appear in a
    // message only by their size, so a large value cannot flood the log.
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Enabled = \d+\], with type integer to bool)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Count = \d+\.\d+\], with type double to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Big = \d+\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Speed = fast\], with type string to float)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Income = \[\.\.\. \d+ elements\]\], with type array to double)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Name = \d+\], with type integer to string)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Type = wood\], with type string to eResourceItem)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.LenientCount = x\], with type string to int\d+)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Levels\[\d+\] = \d+\], with type string to int\d+)");
    // For a list field given something other than an array, the message names the element type.
    // That is why a lone text for Tags reads "string to string", and why Steps says record.
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Tags = a\], with type string to string)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Inputs\[\d+\] = Plank\], with type string to eResourceItem)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Tint = \[\.\.\. \d+ elements\]\], with type array to color)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Price = \d+\], with type integer to record)");
    testsupport::ExpectLog(R"(Cannot convert \[Doc\[\d+\]\.Steps = \{\.\.\. \d+ members\}\], with type object to record)");
    // Values that look close are refused too: 1 is not a bool, 2.5 is not cut to 2, the text "5"
    // is not a number for a plain Read, and an object is not taken as a list of one.
    const json doc = json::parse(R"({
        "Enabled": 1, "Count": 2.5, "Big": "5", "Speed": "fast", "Income": [1], "Name": 5,
        "Type": "wood", "Lenient": 7, "LenientCount": "x",
        "Levels": [1, "2"], "Tags": "a", "Inputs": ["Wood", "Plank"],
        "Tint": [1, 2], "Price": 3, "Steps": {"Base": 1}
    })");
    testsupport::LogCapture log;
    const SampleJson defaults;
    // The second argument is the start of every logged path; field names and list indexes are
    // appended to it.
    const auto sample = JsonFieldReader::ReadRecord<SampleJson>(doc, "Doc[0]");
    EXPECT_EQ(sample.Enabled, defaults.Enabled);
    EXPECT_EQ(sample.Count, defaults.Count);
    EXPECT_EQ(sample.Big, defaults.Big);
    EXPECT_EQ(sample.Speed, defaults.Speed);
    EXPECT_EQ(sample.Income, defaults.Income);
    EXPECT_EQ(sample.Name, defaults.Name);
    EXPECT_EQ(sample.Type, defaults.Type);
    EXPECT_EQ(sample.Lenient, defaults.Lenient);
    EXPECT_EQ(sample.LenientCount, defaults.LenientCount);
    EXPECT_EQ(sample.Levels, defaults.Levels);
    EXPECT_EQ(sample.Tags, defaults.Tags);
    EXPECT_EQ(sample.Inputs, defaults.Inputs);
    // Two numbers do not make a colour, so all four channels keep their defaults. An object with
    // some channels missing is accepted, as the matching test shows.
    EXPECT_EQ(sample.Tint, defaults.Tint);
    EXPECT_EQ(sample.Price.Base, defaults.Price.Base);
    EXPECT_TRUE(sample.Steps.empty());
    // Every field but the silent TryEnum one logged once, with its path.
    EXPECT_EQ(log.Errors(), 14);
    // The patterns above allow any digits; this compares one complete message, so a wrong list
    // index or value in the path is caught.
    bool sawPath = false;
    for (const auto& line : log.Lines())
        sawPath |= line.text == "Cannot convert [Doc[0].Levels[1] = 2], with type string to int32";
    EXPECT_TRUE(sawPath);
}

TEST(JsonFieldReaderTest, DocumentListSkipsBadElements) {
    testsupport::ExpectLog(R"(Cannot convert \[PriceConfig\[\d+\] = \d+\], with type integer to record)");
    testsupport::ExpectLog(R"(Cannot convert \[PriceConfig\[\d+\] = null\], with type null to record)");
    testsupport::ExpectLog(R"(Cannot convert \[PriceConfig\[\d+\]\.Base = x\], with type string to double)");
    testsupport::ExpectLog(R"(Cannot convert \[PriceConfig = \{\.\.\. \d+ members\}\], with type object to record list)");
    testsupport::LogCapture log;
    const auto steps = JsonFieldReader::ReadRecordList<PriceJson>(
        json::parse(R"([{"Base": 2}, 5, null, {"Base": "x"}, {}])"), "PriceConfig");
    // Of five elements, 5 and null are dropped because they are not objects. The record with the
    // bad Base stays with its default 1.0, and the empty object becomes a default record. Results
    // therefore do not line up with document indexes: steps[1] comes from element 3. A null
    // element is an error here, though a null field is not.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].Base, 2.0);
    EXPECT_EQ(steps[1].Base, 1.0);
    EXPECT_EQ(log.Errors(), 3);  // the number, the null, the text price

    // Without this the three earlier errors would be counted again below.
    log.Clear();
    // A lone object is not wrapped into a list; the result is empty and one error is logged.
    EXPECT_TRUE(JsonFieldReader::ReadRecordList<PriceJson>(json::parse(R"({"Base": 2})"), "PriceConfig").empty());
    EXPECT_EQ(log.Errors(), 1);
}

TEST(JsonFieldReaderTest, NonObjectRecordReadsAsDefaults) {
    testsupport::LogCapture log;
    // A document that is not an object gives a default record without a log line, whereas a nested
    // record of the wrong type is logged.
    const auto price = JsonFieldReader::ReadRecord<PriceJson>(json::parse("[1, 2]"));
    EXPECT_EQ(price.Base, 1.0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace campfire
