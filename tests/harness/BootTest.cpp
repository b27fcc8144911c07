/*
 * Boots the whole game through TestGame and checks what a session leaves behind: the scenes and
 * context roots that exist, the records on disk and the commands run when focus changes. A test
 * boots, makes sure the start sequence has finished, then acts through Game() and looks services
 * up with Model. Time passes for the game when a test calls Advance or Frame, so checks on later
 * states follow such a call. The focus test builds its TestGame by hand instead of calling Boot,
 * because it has to look at the game before the start sequence ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/analytics/AnalyticsManager.h"
#include "core/contexts/ContextRoots.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "ui/loader/SceneLoaderUI.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/di/Command.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"

namespace {

using campfire::testing::TestGame;

TEST(Boot, LoaderThenGameSceneRunsTheStartSequenceAndHidesTheLoadingScreen) {
    auto game = TestGame::Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& scenes = game->Game().Runtime().Scenes();
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main_Game");
    // The loader scene has to be gone altogether, not just inactive beside the game scene.
    EXPECT_EQ(scenes.FindScene("Main_Loader"), nullptr);

    // The context roots carry their full type names; the preload and main ones persist.
    auto& persistent = scenes.PersistentScene();
    EXPECT_NE(persistent.Find("GameplayCore.PreloadContextRoot"), nullptr);
    EXPECT_NE(persistent.Find("GameplayCore.MainContextRoot"), nullptr);
    EXPECT_NE(persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs/LocalSaveManager"), nullptr);
    EXPECT_NE(scenes.ActiveScene()->Find("GameplayCore.GameContextRoot/SaveTrigger"), nullptr);

    EXPECT_TRUE(game->Logged("CACHE :: Saves loaded in"));
    EXPECT_TRUE(game->Logged("CACHE :: Configs loaded in"));

    auto* screen = game->Game().Runtime().Scenes().FindObjectOfType<campfire::SceneLoaderUI>(true);
    ASSERT_NE(screen, nullptr);
    auto& loader = *screen;
    // The holder is checked after a further second of game time, which gives the screen time to
    // reach full progress and hide.
    game->Advance(1.0);
    EXPECT_FLOAT_EQ(loader.CurrentProgress(), 1.f);
    ASSERT_NE(loader._loaderHolder, nullptr);
    EXPECT_FALSE(loader._loaderHolder->ActiveSelf());
    // rfind with position 0 matches a prefix and nothing else, so a line fails here if it starts
    // with "error:"; one that has the word further on passes.
    for (const auto& line : game->LogLines()) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
}

// The player's settings record is real: preloaded at start, used by the audio set-up, and
// written on quit with exactly the bytes it was read from; so is every other record loaded.
TEST(Boot, QuitWritesEveryLoadedRecordAndASecondBootReadsTheSameFolder) {
    // This text is compared byte for byte after quit, so its key order, lack of spaces and number
    // forms must be those the game writes. 0.25 and 0.5 are exact in binary, so they survive the
    // trip through a float unchanged.
    const std::string settings = R"({"music_on":false,"sounds_on":true,"music_vol":0.25,"sounds_vol":0.5,"fresh":false})";
    std::filesystem::path data;
    {
        // This boot serves to get a data folder. The inner scope ends the game before the settings
        // document is put there, so the first run cannot write over it.
        auto first = TestGame::Boot();
        data = first->DataDir();
    }
    testsupport::PutSaveDocument(data, "GameSettingsModelSave", settings);
    {
        auto game = TestGame::Boot(TestGame::Options{.dataDir = data});
        ASSERT_TRUE(game->StartSequenceFinished());
        EXPECT_FALSE(game->Model<campfire::GameSettingsModel>().IsMusicEnable());
        // With the file deleted while the game runs, the checks below can pass only if quit writes
        // the record from memory. Otherwise the document the test itself put there would satisfy
        // them.
        std::filesystem::remove(data / "QV" / "Saves" / "GameSettingsModelSave.jsf");
        game->Game().Quit();
        EXPECT_EQ(game->SaveOnDisk("GameSettingsModelSave"), settings);
        const auto bytes = engine::platform::FileSystem::ReadWholeFile(data / "QV" / "Saves" / "GameSettingsModelSave.jsf");
        EXPECT_EQ(bytes, engine::platform::TextEncoding::EncodeUtf16LeWithBom(settings));

        auto& saves = game->Model<campfire::LocalSaveManagerService>();
        const auto onDisk = game->SaveDocumentsOnDisk();
        // The catalogue gives the names, but a record is required on disk only if it was cached;
        // one that was never loaded may be absent.
        for (const std::string& name : game->Model<campfire::SaveRecordCatalogue>().PreloadOrder()) {
            if (saves.IsCached(std::string(name))) {
                EXPECT_TRUE(std::find(onDisk.begin(), onDisk.end(), name) != onDisk.end()) << name << " was loaded, not written";
            }
        }
    }
    auto second = TestGame::Boot(TestGame::Options{.dataDir = data});
    EXPECT_TRUE(second->StartSequenceFinished());
    EXPECT_FALSE(second->Model<campfire::GameSettingsModel>().IsMusicEnable());
    EXPECT_FLOAT_EQ(second->Model<campfire::GameSettingsModel>().MusicVolume(), 0.25f);
    // The game is destroyed before its folder is deleted, so it is not left running on files that
    // have vanished.
    second.reset();
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

// Find gives one object whether the scene holds one or two of that name, so a duplicated root
// shows up only by counting.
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
    // Taken before any reload and compared at the end: a second set of system objects under the
    // same parent would raise the count.
    const std::size_t modules = persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs")->ChildCount();

    scenes.LoadScene("Main_Loader", false);
    game->Advance(0.5);
    ASSERT_EQ(scenes.ActiveScene()->Name(), "Main_Loader");
    EXPECT_EQ(scenes.ActiveScene()->Find("GameplayCore.LoaderContextRoot"), nullptr);
    EXPECT_NE(scenes.ActiveScene()->Find("Installer"), nullptr);  // it did nothing, not even leave
    EXPECT_EQ(CountRoots(persistent, "GameplayCore.PreloadContextRoot"), 1);

    // The address is kept, because the later checks are about identity: a new manager with equal
    // contents must fail them.
    auto* analytics = &game->Model<campfire::AnalyticsManager>();
    scenes.LoadScene("Main_Game", false);
    game->Advance(2.0);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main_Game");
    // The analytics manager is the preload context's: the new game context gets the same one.
    auto* preload = persistent.Find("GameplayCore.PreloadContextRoot");
    ASSERT_NE(preload, nullptr);
    auto* root = preload->GetComponent<campfire::PreloadContextRoot>();
    ASSERT_TRUE(root && root->GetContext());
    EXPECT_EQ(root->GetContext()->TryGet<campfire::AnalyticsManager>(), analytics);
    EXPECT_EQ(&game->Model<campfire::AnalyticsManager>(), analytics);
    EXPECT_NE(scenes.ActiveScene()->Find("GameplayCore.GameContextRoot"), nullptr);
    EXPECT_EQ(CountRoots(persistent, "GameplayCore.MainContextRoot"), 1);
    EXPECT_EQ(persistent.Find("GameplayCore.MainContextRoot/SystemPrefabs")->ChildCount(), modules);
    EXPECT_TRUE(game->StartSequenceFinished());
}

}  // namespace

namespace {

// The test holds no handle on the commands made for the signal, so they report through these
// globals.
int g_focusRuns = 0;
std::vector<bool> g_focusValues;

// Retains itself and never releases: in a sequence it would hold every later run back.
class CountFocusCommand : public engine::di::Command {
public:
    // The signal's value is copied, so Execute records the focus this command was made for and
    // does not depend on the reference staying valid.
    CountFocusCommand(engine::di::Injector&, const bool& focus) : _focus(focus) {}
    void Execute() override {
        ++g_focusRuns;
        g_focusValues.push_back(_focus);
        Retain();
    }

private:
    bool _focus;
};

// The last start step binds its commands to the focus signal plainly: each focus change runs
// them at once, however many came before and whether or not those finished.
TEST(Boot, LateBindingsRunTheirCommandOnEveryFocusChange) {
    // Globals outlive a test, so a repeated run in the same process would otherwise start from the
    // old counts.
    g_focusRuns = 0;
    g_focusValues.clear();
    campfire::testing::TestGame::Options options;
    options.configure = [](campfire::GameBindings& b) { b.LateBinding<campfire::ApplicationFocusSignal, CountFocusCommand>(); };
    auto game = std::make_unique<campfire::testing::TestGame>(std::move(options));
    game->Start();
    game->Frame();
    game->Game().Focus(false);
    EXPECT_EQ(g_focusRuns, 0) << "bound only by the last step";
    // The limit of 600 frames turns a start that never finishes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 600 && !game->StartSequenceFinished(); ++i) game->Frame();
    ASSERT_TRUE(game->StartSequenceFinished());

    // No frame runs between these four changes, so a count of 4 shows that each command ran inside
    // the Focus call itself.
    for (bool focus : {false, true, false, true}) game->Game().Focus(focus);
    EXPECT_EQ(g_focusRuns, 4);
    EXPECT_EQ(g_focusValues, (std::vector<bool>{false, true, false, true}));
    game->Advance(0.1);
    // The four earlier commands are still retained here; the count going from 4 to 5 shows that
    // they do not block a later one, even after frames have passed.
    game->Game().Focus(false);
    EXPECT_EQ(g_focusRuns, 5);
}

}  // namespace
