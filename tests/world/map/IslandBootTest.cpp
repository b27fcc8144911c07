/*
 * Boots the whole game twice on one data folder to check the start sequence and what it saves. The
 * first run has the tutorials undone, so it passes through the cutscene scene before the island
 * loads, registers its deposits and writes its saves. The second run reads those saves and must
 * land on the island directly with the same number of deposit records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "world/camera/CameraController.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/map/MapsModel.h"
#include "world/objectives/MapObjectivesModel.h"

namespace {

using campfire::testing::TestGame;

// Counts the deposits in the scene file itself, so the expected number follows the content. It
// takes the children of the first object named "Deposits", and returns 0 if there is no such
// object.
int ShippedDeposits() {
    std::ifstream in(std::filesystem::path(CAMPFIRE_CONTENT_DIR) / "Scenes" / "Map_1.json");
    const auto doc = nlohmann::json::parse(in);
    for (const auto& o : doc["objects"])
        if (o.value("name", "") == "Deposits") return static_cast<int>(o["children"].size());
    return 0;
}

bool Loaded(TestGame& game, const char* scene) { return game.Game().Runtime().Scenes().FindScene(scene) != nullptr; }

TEST(IslandBoot, AFirstStartPlaysTheCutsceneThenTheIslandAndASecondStartGoesStraightThere) {
    std::size_t deposits = 0;
    auto game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});  // owns the data folder; it lives until the end of the test
    {
        ASSERT_TRUE(game->StartSequenceFinished());
        EXPECT_TRUE(Loaded(*game, "Map_0_StartCutscene"));
        EXPECT_FALSE(Loaded(*game, "Map_1"));
        EXPECT_FALSE(game->Model<campfire::TutorialModel>().IsCinematicFinished());

        game->Advance(8.0);  // the clip, the hand-over text, the island's load
        ASSERT_TRUE(Loaded(*game, "Map_1"));
        EXPECT_FALSE(Loaded(*game, "Map_0_StartCutscene"));
        EXPECT_EQ(game->Model<campfire::MapsModel>().ActiveMapScene(), "Map_1");
        EXPECT_TRUE(game->SaveOnDisk("TutorialModelSave").Contains("\"cin_finish\":true")) << "written at once";

        auto& model = game->Model<campfire::MapDepositesModel>();
        deposits = model.ActiveDeposits().size();
        EXPECT_EQ(static_cast<int>(deposits), ShippedDeposits()) << "every deposit registered";
        // Starts below any real distance, so a first deposit at distance 0 still passes.
        float last = -1.f;
        for (const auto& d : model.ActiveDeposits()) {
            EXPECT_TRUE(d->Sorted);
            EXPECT_GE(d->Distance, last) << "sorted by distance from the campfire";
            last = d->Distance;
            EXPECT_EQ(d->Unlocked, d->ZoneIndex <= 1) << "zones behind objectives stay closed";
        }
        EXPECT_NE(model.GetDeposit(campfire::eResourceItem::Wood), nullptr);
        EXPECT_EQ(game->Model<campfire::CameraController>().SceneConfig()->Scene, campfire::Constants::Scenes::Maps::Map_1);
        // Searching backwards from position 0 can match only at the start of the line, so "error:"
        // further along does not count.
        for (const auto& line : game->LogLines()) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
        // The first game quits before the second one opens the same folder, while its TestGame
        // object stays alive to keep that folder.
        game->Game().Quit();
    }
    auto second = TestGame::Boot(TestGame::Options{.dataDir = game->DataDir()});
    ASSERT_TRUE(second->StartSequenceFinished());
    EXPECT_TRUE(Loaded(*second, "Map_1"));
    EXPECT_FALSE(Loaded(*second, "Map_0_StartCutscene"));
    second->Advance(0.1);
    auto& model = second->Model<campfire::MapDepositesModel>();
    EXPECT_EQ(model.ActiveDeposits().size(), deposits);
    // Had the second start added fresh records beside the loaded ones, this count would exceed the
    // number of active deposits.
    EXPECT_EQ(model.SaveData->Deposits.size(), deposits) << "the saved stock, not new records";
    EXPECT_TRUE(model.ActiveDeposits().front()->Sorted);
}

}  // namespace
