#include "core/saves/SaveTreeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/saves/ASaveData.h"
#include "core/files/LocalFilesService.h"
#include "core/saves/LocalSaveManagerService.h"
#include "engine/platform/TextEncoding.h"
#include "tests/engine/platform/ScratchFolder.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using Json = nlohmann::ordered_json;

bool Build(const std::string& text, Json& root, std::size_t maxEntries, std::string& error) {
    SaveTreeBuilder builder(root, maxEntries, 256);
    const bool read = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true, true);
    error = builder.Error();
    return read;
}

// Within its bounds a document builds the very tree the parser's own builder makes, member order,
// repeated keys, number kinds and comments included, and refuses what that one refuses.
TEST(SaveTreeBuilder, ADocumentWithinItsBoundsBuildsTheParsersOwnTree) {
    const std::string texts[] = {
        R"({"b":1,"a":[1,-2,3.5,-1e-300,18446744073709551615,true,null,"x\u00e9\n"],"c":{"d":{},"e":[]}})",
        R"({"k":1,"other":{"k":[2]},"k":{"z":3}})",  // a repeated key keeps its first place, its last value
        "// note\n[[1,[2,[3]]],{\"a\":/* inline */[{\"b\":[]}]}] ",
        R"("text")",
        R"(7)",
        R"([])"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        Json built;
        std::string error;
        ASSERT_TRUE(Build(text, built, 8, error)) << error;
        const Json expected = Json::parse(text, nullptr, true, true);
        EXPECT_EQ(built, expected);
        EXPECT_EQ(built.dump(), expected.dump());
    }
    for (const std::string bad : {"{\"a\":1} 2", "[1e400]", "{\"a\":}", "[1,2", "", "{'a':1}"}) {
        SCOPED_TRACE(bad);
        Json built;
        std::string error;
        EXPECT_FALSE(Build(bad, built, 8, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(Json::accept(bad, true));
    }
}

// Past the bound an array keeps its first entries, whatever they hold; what follows them is
// scanned (a syntax error or too deep a nesting there still refuses the document) and not built.
TEST(SaveTreeBuilder, AnArrayPastTheBoundKeepsItsFirstEntriesAndTheRestIsOnlyScanned) {
    struct Case {
        std::string text;
        std::string expected;  // empty: refused
        std::vector<std::pair<std::string, std::size_t>> cuts;
    };
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const Case cases[] = {
        {R"({"list":[1,2,3,4,5],"after":1})", R"({"list":[1,2,3],"after":1})", {{"list", 5}}},
        {R"({"list":[1,2,3]})", R"({"list":[1,2,3]})", {}},
        {R"({"rows":[{"a":[1,2,3,4]},[5],{"b":1},{"c":{"d":[1]}},"x"]})", R"({"rows":[{"a":[1,2,3]},[5],{"b":1}]})",
         {{"a", 4}, {"rows", 5}}},
        {R"([[1,2,3,4],2,3,4])", R"([[1,2,3],2,3])", {{"", 4}, {"", 4}}},
        {R"({"list":[1,2,3,{"a":)" + deep + "}]}", "", {}},
        {R"({"list":[1,2,3,{"a":]}]})", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        Json built;
        SaveTreeBuilder builder(built, 3, 256);
        const bool read = Json::sax_parse(c.text.begin(), c.text.end(), &builder, Json::input_format_t::json, true, true);
        ASSERT_EQ(read, !c.expected.empty()) << builder.Error();
        if (!read) {
            EXPECT_FALSE(builder.Error().empty());
            continue;
        }
        EXPECT_EQ(built.dump(), Json::parse(c.expected).dump());
        std::vector<std::pair<std::string, std::size_t>> cuts;
        for (const auto& cut : builder.Cuts()) cuts.emplace_back(cut.member, cut.entries);
        EXPECT_EQ(cuts, c.cuts);
    }
}

struct ListSave : ASaveData {
    std::vector<int> list;
    int after = 0;
    template <class V>
    void Visit(V& v) {
        v("list", list);
        v("after", after);
        ASaveData::Visit(v);
    }
};

// A record loaded from such a document gets the kept entries and every member after the array,
// and the log names the document, the array and its length.
TEST(SaveTreeBuilder, ARecordLoadedPastTheBoundSaysWhatWasLeftOut) {
    const std::size_t entries = SaveTreeBuilder::kMaxArrayEntries + 7;
    std::string text = R"({"list":[)";
    for (std::size_t i = 0; i < entries; ++i) text += (i ? "," : "") + std::to_string(i % 100);
    text += R"(],"after":4,"fresh":false})";
    engine::platform::testing::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.Path() / "QV" / "Saves");
    std::ofstream(scratch.Path() / "QV" / "Saves" / "ListSave.jsf", std::ios::binary)
        << engine::platform::TextEncoding::EncodeUtf16LeWithBom(text);
    testsupport::ExpectLog(R"(SAVES :: ListSave holds arrays longer than any game writes: "list" \()" + std::to_string(entries) +
                           R"( entries\); the first )" + std::to_string(SaveTreeBuilder::kMaxArrayEntries) + " of each are read");
    LocalFilesService files{scratch.Path()};
    LocalSaveManagerService saves{files};
    const auto record = saves.Get<ListSave>();
    ASSERT_TRUE(record);
    ASSERT_EQ(record->list.size(), SaveTreeBuilder::kMaxArrayEntries);
    EXPECT_EQ(record->list.back(), static_cast<int>((SaveTreeBuilder::kMaxArrayEntries - 1) % 100));
    EXPECT_EQ(record->after, 4);
    EXPECT_FALSE(record->FreshSave);
}

}  // namespace
}  // namespace campfire
