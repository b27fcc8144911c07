#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/configs/ConfigDocumentReader.h"
#include "core/saves/ASaveData.h"
#include "core/saves/SaveJson.h"
#include "engine/core/BoundedJsonParser.h"
#include <nlohmann/json.hpp>
#include "tests/core/configs/ConfigTestSupport.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using config_testing::LogCapture;
using engine::BoundedJsonParser;
using engine::log::Level;

constexpr std::size_t kDeep = 100000;
constexpr std::size_t kLimit = BoundedJsonParser::kMaxDepth;

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct LevelJson {
    std::int32_t Level = 4;
    std::int32_t Other = 1;
    void ReadFields(JsonFieldReader& r) {
        r.ReadWith<TryInt>("Level", Level);
        r.ReadWith<TryInt>("Other", Other);
    }
};

struct CountSave : ASaveData {
    int count = 3;
    std::vector<int> list;
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("list", list);
        ASaveData::Visit(v);
    }
};

// Documents nested far beyond any real one, in any place (the first member of several is
// where growing the object used to copy the nesting and overflow the stack): both readers
// refuse the whole document with a short reason, before any deep value exists.
TEST(DeepNesting, BothReadersRefuseADocumentNestedTooDeep) {
    const std::string deep = Nested(kDeep);
    const std::string configTexts[] = {
        deep,
        "[" + deep + "]",
        R"([{"Level": )" + deep + R"(, "Other": 2}])",
        R"([{"Level": 1, "Other": 2}, {"Level": )" + deep + "}]",
        [] {  // objects too, never closed
            std::string s = R"([{"Level": )";
            for (std::size_t i = 0; i < kDeep; ++i) s += R"({"a":)";
            return s;
        }(),
    };
    for (const auto& text : configTexts) {
        std::string error;
        EXPECT_FALSE(ConfigDocumentReader::Read<std::vector<LevelJson>>(text, "Deep", error));
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 200u);
    }
    std::string error;
    EXPECT_FALSE(ConfigDocumentReader::Read<LevelJson>(R"({"Level": )" + deep + R"(, "Other": 2})", "Deep", error));
    EXPECT_NE(ConfigDocumentReader::Validate(R"([{"Level": )" + deep + R"(, "Other": 2}])").find("nested deeper than"),
              std::string::npos);

    const std::string saveTexts[] = {deep, R"({"count":)" + deep + R"(,"list":[1],"fresh":false})",
                                     R"({"list":[1,)" + deep + R"(,2],"count":1})"};
    for (const auto& text : saveTexts) {
        CountSave record;
        std::string why;
        EXPECT_EQ(SaveJson::Read(text, record, &why), SaveJson::Result::Rejected);
        EXPECT_NE(why.find("nested deeper than"), std::string::npos) << why.substr(0, 200);
        EXPECT_EQ(record.count, 3);
    }
}

// The limit counts arrays and objects alike and lets a document use every level up to it.
TEST(DeepNesting, TheLimitIsExactAndAllowsEveryLevelUpToIt) {
    struct Case {
        std::string text;
        bool parses;
    };
    const std::string objects = [] {
        std::string s;
        for (std::size_t i = 1; i < kLimit; ++i) s += R"({"a":)";
        return s + "{}" + std::string(kLimit - 1, '}');
    }();
    const Case cases[] = {{Nested(kLimit), true},
                          {Nested(kLimit + 1), false},
                          {objects, true},
                          {"[" + objects + "]", false},
                          {"[1, [2, [3]], {\"a\": {\"b\": []}}]", true}};
    for (const auto& c : cases) {
        nlohmann::json json;
        nlohmann::ordered_json ordered;
        std::string error;
        EXPECT_EQ(BoundedJsonParser::Parse(c.text, json, error), c.parses) << error;
        EXPECT_EQ(BoundedJsonParser::Parse(c.text, ordered, error), c.parses) << error;
        EXPECT_EQ(json.is_null(), !c.parses);
    }
    // Comments only where asked for (save documents allow them).
    nlohmann::ordered_json ordered;
    std::string error;
    EXPECT_FALSE(BoundedJsonParser::Parse("[1] // x", ordered, error));
    EXPECT_TRUE(BoundedJsonParser::Parse("[1] // x", ordered, error, /*ignoreComments=*/true));
}

// A value of the wrong kind within the limit is still only a field that keeps its default, and
// the log line names its kind in a few characters.
TEST(DeepNesting, ShallowerWrongKindsAreLoggedByKindNotByValue) {
    testsupport::ExpectLog(R"(Cannot convert \[Long\.Level = xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\.\.\.\], with type string to int\d+)");
    const std::string nested = Nested(kLimit - 3);
    const std::string texts[] = {"[" + nested + "]", R"([{"Level": )" + nested + R"(, "Other": 2}])"};
    for (const auto& text : texts) {
        LogCapture log;
        std::string error;
        const auto list = ConfigDocumentReader::Read<std::vector<LevelJson>>(text, "Deep", error);
        ASSERT_TRUE(list) << error;
        for (const auto& record : *list) EXPECT_EQ(record.Level, 4);
        for (const auto& line : log.Lines()) {
            EXPECT_LT(line.text.size(), 200u);
            EXPECT_NE(line.text.find("array"), std::string::npos) << line.text;
        }
        EXPECT_GE(log.Count(Level::Error, "Deep[0]"), 1);
    }
    LogCapture log;
    std::string error;
    const auto one = ConfigDocumentReader::Read<LevelJson>(R"({"Level": )" + nested + R"(, "Other": 2})", "Deep", error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->Level, 4);
    EXPECT_EQ(one->Other, 2);
    EXPECT_EQ(log.Count(Level::Error, "Cannot convert [Deep.Level = [... 1 elements]], with type array to int32"), 1);

    // A long text is cut, on a character boundary.
    LogCapture longText;
    ConfigDocumentReader::Read<LevelJson>(R"({"Level": ")" + std::string(20000, 'x') + "\u00e9\"}", "Long", error);
    ASSERT_EQ(longText.Lines().size(), 1u);
    EXPECT_LT(longText.Lines()[0].text.size(), 200u);
    EXPECT_NE(longText.Lines()[0].text.find(std::string(64, 'x') + "..."), std::string::npos);

    // In a save, a wrong-kind entry inside a list is only left out; a wrong-kind member rejects.
    CountSave record;
    EXPECT_EQ(SaveJson::Read(R"({"list":[1,)" + nested + ",2]}", record), SaveJson::Result::Parsed);
    EXPECT_EQ(record.list, (std::vector<int>{1, 2}));
    CountSave other;
    EXPECT_EQ(SaveJson::Read(R"({"count":)" + nested + R"(,"list":[1]})", other), SaveJson::Result::Rejected);
}

}  // namespace
}  // namespace campfire
