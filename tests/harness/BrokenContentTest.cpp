#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"

namespace {

using campfire::testing::TestGame;

void Put(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every kind of bad document at once: the game still boots, says what it skipped, and keeps the
// player's unreadable save aside instead of overwriting it.
TEST(BrokenContent, TheGameBootsThroughBadDocumentsAndLogsEachOne) {
    testsupport::ScratchFolder scratch;
    const auto content = scratch / "content";
    std::filesystem::copy(campfire::Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    Put(content / "Json" / "Resources.json", "{ not json");
    Put(content / "Json" / "MapsConfig.json", R"({"not": "an array"})");
    Put(content / "Json" / "SurvivorsList.json", R"([1, "two", {"Id": "three"}])");
    Put(content / "Configs" / "Global.json", R"({"class": "GlobalConfig", "DisableTutorial": "yes"})");
    Put(content / "Configs" / "Broken.json", "garbage");
    Put(content / "SystemPrefabs" / "Broken.json", "[[[");
    Put(content / "SystemPrefabs" / "UnknownComponent.json", R"({"name": "Odd", "components": [{"type": "NoSuchThing"}]})");

    const auto data = scratch / "data";
    Put(data / "QV" / "Saves" / "StorageModelSave.jsf", engine::platform::TextEncoding::EncodeUtf16LeWithBom("{\"stor\": ["));

    TestGame::Options options;
    options.contentDir = content;
    options.dataDir = data;
    auto game = TestGame::Boot(std::move(options), 10.0);
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("Resources"));
    EXPECT_TRUE(game->Logged("MapsConfig"));
    EXPECT_TRUE(game->Logged("Broken"));
    EXPECT_TRUE(game->Logged("NoSuchThing"));

    game->Game().Quit();
    // Nothing registered that record yet, so nothing may replace the player's document.
    EXPECT_EQ(game->SaveOnDisk("StorageModelSave"), "{\"stor\": [");
}

}  // namespace
