/*
 * Boots the game over a copy of its content in which several documents are broken in different
 * ways, with a truncated save in the data folder. It then checks the log, the config service and
 * the files left after quit. The order matters: the expected log lines are registered first, the
 * documents are written next, and only then does the game boot and read them. The saved files are
 * examined after Quit, since that is when the fresh wallet is written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/configs/LocalConfigsService.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/harness/TestGame.h"
#include "world/storage/StorageModel.h"
#include "config/ResourcesJson.h"
#include "config/SurvivorJson.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/LogWatch.h"

namespace {

using campfire::testing::TestGame;

// Binary mode keeps the bytes exactly as given on every platform. The stream is a temporary, so
// the file is flushed and closed when the statement ends, before the game can read it.
void Put(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every kind of bad document at once: the game still boots, each log line names the document it
// skipped (and the element or field), and the player's unreadable save is kept aside instead of
// overwritten.
TEST(BrokenContent, TheGameBootsThroughBadDocumentsAndLogsEachOne) {
    // The resources document is broken: the refinery's and the workshop's recipes name resources it no longer knows.
    testsupport::ExpectLog(R"(CRAFTING :: (refinery|workshop) recipe \d+ (makes|takes) the unknown resource \d+)");
    // The patterns are regular expressions in raw strings, with ids, element numbers and parse
    // positions left as \d+, so they do not depend on the exact numbers in the shipped content.
    testsupport::ExpectLog(R"(Cannot convert \[SurvivorsList\[\d+\]\.Multiplier = \[\.\.\. \d+ elements\]\], with type array to float)");
    // The test's survivor records hold at most Id and Multiplier, so the three abilities named
    // here and below are missing from them.
    testsupport::ExpectLog(R"(SURVIVORS :: survivor \d+ has no ResourceCapacity ability in "SurvivorsList")");
    testsupport::ExpectLog(R"(SURVIVORS :: survivor \d+ has no ResourceGathering ability in "SurvivorsList")");
    testsupport::ExpectLog(R"(SURVIVORS :: survivor \d+ has no ProcessingTime ability in "SurvivorsList")");
    testsupport::ExpectLog(R"(ASSETS :: template "SystemPrefabs/Broken" is not a readable JSON object)");
    testsupport::ExpectLog(R"(ASSETS :: unknown component type "NoSuchThing" on SystemPrefabs/Odd)");
    testsupport::ExpectLog(R"(CACHE :: MapsConfig was left out: the document is a JSON object, not an array of records)");
    testsupport::ExpectLog(R"(Cannot convert \[SurvivorsList\[\d+\] = \d+\], with type integer to record)");
    testsupport::ExpectLog(R"(Cannot convert \[SurvivorsList\[\d+\] = two\], with type string to record)");
    testsupport::ExpectLog(R"(Cannot convert \[SurvivorsList\[\d+\]\.Id = three\], with type string to int\d+)");
    testsupport::ExpectLog(R"(CACHE :: Resources was left out: \[json\.exception\.parse_error\.\d+\] parse error at line \d+, column \d+: syntax error while parsing object key - invalid literal)");
    testsupport::ExpectLog(R"(CONFIGS :: document "Json/MapsConfig\.json" cannot be read: the document is a JSON object, not an array of records)");
    testsupport::ExpectLog(R"(MAPS :: the "MapsConfig" document is missing or unreadable)");
    testsupport::ExpectLog(R"(MAPS :: "MapsConfig" has no entry for CrashSite)");
    // The test breaks no mission or facility document; the lines on missions and the campfire are
    // knock-on effects of the documents it does break.
    testsupport::ExpectLog(R"(CONFIGS :: document "Json/MissionsList_0\.json" was not found)");
    testsupport::ExpectLog(R"(MISSIONS :: no mission list "MissionsList_0"; the map has no missions)");
    testsupport::ExpectLog(R"(FACILITIES :: map \d+ configures no campfire)");
    testsupport::ExpectLog(R"(CONFIGS :: document "Json/Resources\.json" cannot be read: \[json\.exception\.parse_error\.\d+\] parse error at line \d+, column \d+: syntax error while parsing object key - invalid literal)");
    testsupport::ExpectLog(R"(RESOURCES :: the "Resources" document is missing or unreadable)");
    testsupport::ExpectLog(R"(FILES :: moved '.*' aside to '.*')");
    testsupport::ExpectLog(R"(SAVES :: StorageModelSave cannot be read \(\[json\.exception\.parse_error\.\d+\] parse error at line \d+, column \d+: syntax error while parsing value - unexpected end of input)");
    testsupport::ScratchFolder scratch;
    const auto content = scratch / "content";
    // The breaking is done in a copy, so the shipped content stays whole for the other tests.
    std::filesystem::copy(campfire::Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    // The brace opens an object, but what follows is no quoted key, which gives the "parsing
    // object key - invalid literal" error expected above.
    Put(content / "Json" / "Resources.json", "{ not json");
    // This one is valid JSON of the wrong shape, so it gets past the parser and is refused for not
    // being an array.
    Put(content / "Json" / "MapsConfig.json", R"({"not": "an array"})");
    // Elements 0 and 1 are no records and are dropped. Element 2 is a record whose two fields have
    // the wrong type, and element 3 is good. The list therefore ends up with two records, from
    // elements 2 and 3.
    Put(content / "Json" / "SurvivorsList.json", R"([1, "two", {"Id": "three", "Multiplier": [4]}, {"Id": 5}])");
    Put(content / "SystemPrefabs" / "Broken.json", "[[[");
    // The template is readable and only its component type is unknown. The log names the object by
    // its "name", Odd, not by the file name.
    Put(content / "SystemPrefabs" / "UnknownComponent.json", R"({"name": "Odd", "components": [{"type": "NoSuchThing"}]})");

    const auto data = scratch / "data";
    // The text stops inside an array, as a half-written file would, hence "unexpected end of
    // input".
    testsupport::PutSaveDocument(data, "StorageModelSave", "{\"stor\": [");

    TestGame::Options options;
    options.contentDir = content;
    options.dataDir = data;
    options.tutorialsDone = false;  // a first start: the cutscene over the broken documents
    auto game = TestGame::Boot(std::move(options), 10.0);
    ASSERT_TRUE(game->StartSequenceFinished());

    // True if a single line starts with the level and contains all the parts, in whatever order.
    // Parts spread over two lines do not count, so a match ties the fault to the document it
    // names.
    const auto logged = [&](std::string_view level, std::initializer_list<std::string_view> parts) {
        for (const auto& line : game->LogLines()) {
            if (line.rfind(level, 0) != 0) continue;
            bool all = true;
            for (auto p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    };
    EXPECT_TRUE(logged("warning", {"CACHE :: Resources was left out"}));
    EXPECT_TRUE(logged("warning", {"CACHE :: MapsConfig was left out", "array"}));
    // The list reads its records and says which element fed it what.
    EXPECT_TRUE(logged("error", {"SurvivorsList[0]", "integer"}));
    EXPECT_TRUE(logged("error", {"SurvivorsList[1]", "string"}));
    EXPECT_TRUE(logged("error", {"SurvivorsList[2].Id", "three", "string"}));
    EXPECT_TRUE(logged("error", {"SurvivorsList[2].Multiplier", "array"}));
    EXPECT_TRUE(logged("error", {"SystemPrefabs/Broken"}));
    EXPECT_TRUE(logged("warning", {"NoSuchThing", "Odd"}));

    auto& configs = game->Model<campfire::LocalConfigsService>();
    const auto survivors = configs.GetConfigList<campfire::SurvivorJson>();
    ASSERT_TRUE(survivors);
    // An assertion rather than an expectation, because the lines below index both records.
    ASSERT_EQ(survivors->size(), 2u) << "the two elements that are no records are skipped";
    EXPECT_EQ((*survivors)[0].Id, 0) << "a wrong-typed field keeps its constructor value";
    EXPECT_EQ((*survivors)[0].Multiplier, 1.f);
    EXPECT_EQ((*survivors)[1].Id, 5);
    // A document that was left out must not count as cached, or later requests would be answered
    // from an entry that has no records.
    EXPECT_FALSE(configs.IsCached("Resources"));
    EXPECT_FALSE(configs.IsCached("MapsConfig"));
    // Asked for again, the broken documents are read again and give no records.
    EXPECT_FALSE(configs.GetConfigList<campfire::ResourcesJson>());
    // The level differs by path: the cache reports a document it leaves out as a warning, while
    // reading the document reports an error.
    EXPECT_TRUE(logged("error", {"Json/Resources.json", "cannot be read"}));

    // The wallet's record is real: its first use (the HUD's counters, at boot) finds the player's
    // broken document, keeps it aside and starts a fresh wallet, which quit then writes.
    game->Model<campfire::StorageModel>();
    // One line has to name both the record and the file it was moved to, so a player's data can be
    // found again from the log.
    EXPECT_TRUE(logged("error", {"StorageModelSave cannot be read", "StorageModelSave.jsf.bad"}));
    game->Game().Quit();
    // Read after Quit, so this also shows that writing the fresh wallet left the kept copy alone.
    const auto kept = engine::platform::FileSystem::ReadWholeFile(data / "QV" / "Saves" / "StorageModelSave.jsf.bad");
    ASSERT_TRUE(kept);
    // The kept file is in the encoding of the saves, so it is decoded before it is compared with
    // the text put there.
    EXPECT_EQ(engine::platform::TextEncoding::DecodeDocument(*kept), "{\"stor\": [");
    // The broken text has no "fresh" field, so finding it proves that the file was newly written.
    EXPECT_TRUE(game->SaveOnDisk("StorageModelSave").Contains("\"fresh\":false"));
}

}  // namespace
