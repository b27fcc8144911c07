#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/configs/ConfigDocumentReader.h"
#include "core/saves/ASaveData.h"
#include "core/saves/SaveJson.h"
#include "tests/core/configs/ConfigTestSupport.h"

namespace campfire {
namespace {

using config_testing::LogCapture;
using engine::log::Level;

constexpr std::size_t kDepth = 100000;

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct LevelJson {
    std::int32_t Level = 4;
    void ReadFields(JsonFieldReader& r) { r.ReadWith<TryInt>("Level", Level); }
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

// A hostile document nested 100,000 deep: both readers refuse the wrong kinds without walking
// the nesting, and the log line says what the value was in a few characters.
TEST(DeepNesting, TheConfigurationReaderLogsTheKindNotTheValue) {
    const std::string deep = Nested(kDepth);
    const std::string texts[] = {deep, "[" + deep + "]", R"([{"Level": )" + deep + "}]"};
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
    const auto one = ConfigDocumentReader::Read<LevelJson>(R"({"Level": )" + deep + "}", "Deep", error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->Level, 4);
    EXPECT_EQ(log.Count(Level::Error, "Cannot convert [Deep.Level = [... 1 elements]], with type array to int32"), 1);

    // A long text is cut, on a character boundary.
    LogCapture longText;
    ConfigDocumentReader::Read<LevelJson>(R"({"Level": ")" + std::string(20000, 'x') + "\u00e9\"}", "Long", error);
    ASSERT_EQ(longText.Lines().size(), 1u);
    EXPECT_LT(longText.Lines()[0].text.size(), 200u);
    EXPECT_NE(longText.Lines()[0].text.find(std::string(64, 'x') + "..."), std::string::npos);
}

TEST(DeepNesting, TheSaveReaderRejectsItWithoutWalkingIt) {
    const std::string deep = Nested(kDepth);
    for (const std::string& text : {deep, R"({"count":)" + deep + "}"}) {
        CountSave record;
        std::string error;
        EXPECT_EQ(SaveJson::Read(text, record, &error), SaveJson::Result::Rejected);
        EXPECT_LT(error.size(), 200u);
    }
    // Inside a list, an entry of the wrong kind is only left out.
    CountSave record;
    EXPECT_EQ(SaveJson::Read(R"({"list":[1,)" + deep + ",2]}", record), SaveJson::Result::Parsed);
    EXPECT_EQ(record.list, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace campfire
