#include <gtest/gtest.h>

#include "core/scenes/SceneLoaderUI.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/harness/TestGame.h"

namespace {

using campfire::testing::TestGame;

TEST(Boot, LoaderThenGameSceneRunsTheStartSequenceAndHidesTheLoadingScreen) {
    auto game = TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& scenes = game->Game().Runtime().Scenes();
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main_Game");
    EXPECT_EQ(scenes.FindScene("Main_Loader"), nullptr);

    // The context roots carry their full type names; the preload and main ones persist.
    auto& persistent = scenes.PersistentScene();
    EXPECT_NE(persistent.Find("GameplayCore.PreloadContextRoot"), nullptr);
    EXPECT_NE(persistent.Find("GameplayCore.MainContextRoot"), nullptr);
    EXPECT_NE(persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs/LocalSaveManager"), nullptr);
    EXPECT_NE(scenes.ActiveScene()->Find("GameplayCore.GameContextRoot/SaveTrigger"), nullptr);

    EXPECT_TRUE(game->Logged("CACHE :: Saves loaded in"));
    EXPECT_TRUE(game->Logged("CACHE :: Configs loaded in"));

    auto& loader = game->Model<campfire::SceneLoaderUI>();
    game->Advance(1.0);
    EXPECT_FLOAT_EQ(loader.CurrentProgress(), 1.f);
    ASSERT_NE(loader._loaderHolder, nullptr);
    EXPECT_FALSE(loader._loaderHolder->ActiveSelf());
    for (const auto& line : game->LogLines()) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
}

TEST(Boot, QuitWritesEveryLoadedRecordAndASecondBootReadsTheSameFolder) {
    std::filesystem::path data;
    {
        auto game = TestGame::Boot();
        data = game->DataDir();
        game->Game().Quit();
        EXPECT_TRUE(std::filesystem::is_directory(data / "QV" / "Saves"));
        auto second = TestGame::Boot(TestGame::Options{.dataDir = data});
        EXPECT_TRUE(second->StartSequenceFinished());
    }
}

}  // namespace

namespace {

int CountRoots(const engine::Scene& scene, const std::string& name) {
    int n = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) n += scene.Root(i).Name() == name ? 1 : 0;
    return n;
}

TEST(Boot, LoadingTheLoaderAgainMakesNoContextAndASecondGameSceneReusesTheSystemObjects) {
    auto game = campfire::testing::TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& scenes = game->Game().Runtime().Scenes();
    auto& persistent = scenes.PersistentScene();
    const std::size_t modules = persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs")->ChildCount();

    scenes.LoadScene("Main_Loader", false);
    game->Advance(0.5);
    ASSERT_EQ(scenes.ActiveScene()->Name(), "Main_Loader");
    EXPECT_EQ(scenes.ActiveScene()->Find("GameplayCore.LoaderContextRoot"), nullptr);
    EXPECT_NE(scenes.ActiveScene()->Find("Installer"), nullptr);  // it did nothing, not even leave
    EXPECT_EQ(CountRoots(persistent, "GameplayCore.PreloadContextRoot"), 1);

    scenes.LoadScene("Main_Game", false);
    game->Advance(2.0);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main_Game");
    EXPECT_NE(scenes.ActiveScene()->Find("GameplayCore.GameContextRoot"), nullptr);
    EXPECT_EQ(CountRoots(persistent, "GameplayCore.MainContextRoot"), 1);
    EXPECT_EQ(persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs")->ChildCount(), modules);
    EXPECT_TRUE(game->StartSequenceFinished());
}

}  // namespace
