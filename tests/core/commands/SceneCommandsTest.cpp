/*
 * Runs the scene commands on a real runtime over a scratch folder of empty scenes. A small context
 * binds signals to commands; a test dispatches a signal, and Tick then moves the frames on.
 * Listeners on the start and finish signals add a line to a shared list, with the number of active
 * runs or the active scene at that moment, so comparing the list after each tick checks the order
 * of signalling, loading and release. The loader screen commands are built by hand from an
 * injector instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/commands/LoadGameSceneCommand.h"
#include "core/commands/ReleaseSceneLoaderCommand.h"
#include "core/commands/ShowSceneLoaderCommand.h"
#include "core/commands/StaticSceneChangeCommand.h"
#include "core/commands/UnloadGameMapCommand.h"
#include "ui/loader/SceneLoaderUI.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/ValuesInjector.h"
#include "core/contexts/ContextRoots.h"
#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/LogWatch.h"

namespace {

using namespace campfire;

class RecordingContext : public engine::di::Context {
public:
    using Context::Context;

protected:
    // The order matters: the command bindings at the end fetch their signals with Get, so the
    // signals have to be bound before them.
    void MapBindings() override {
        Bind<CoroutineProviderService>().CrossContext().ToNewSceneObject();
        Bind<GameSceneManager>().CrossContext().ToSingleton();
        Bind<SceneLoadStartSignal>().CrossContext().ToSingleton();
        Bind<SceneLoadFinishSignal>().CrossContext().ToSingleton();
        Bind<RequestStaticSceneChangeSignal>().CrossContext().ToSingleton();
        Bind<GetOutOfCutsceneSignal>().ToSingleton();
        Bind<MapLoadedSignal>().ToSingleton();
        Bind<MapUnLoadedSignal>().ToSingleton();
        // Nothing in the game runs this command; the test gives it a signal with a map.
        Commands().Bind(Get<MapLoadedSignal>()).To<UnloadGameMapCommand>().InSequence();
        Commands().Bind(Get<RequestStaticSceneChangeSignal>()).To<StaticSceneChangeCommand>().InSequence();
        Commands().Bind(Get<GetOutOfCutsceneSignal>()).To<LoadGameSceneCommand>().InSequence();
    }
};

struct SceneCommands : ::testing::Test {
    testsupport::ScratchFolder content;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<RecordingContext> ctx;
    std::vector<std::string> events;
    engine::Subscription heardStart, heardFinish;

    void SetUp() override {
        std::filesystem::create_directories(content / "Scenes");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the runtime is made. An empty object list is enough, as the tests look
        // at scene names and not at content.
        for (const char* name : {"Main_Game", "Main_Loader", "Map_1"}) std::ofstream(content / "Scenes" / (std::string(name) + ".json")) << R"({"objects":[]})";
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content.Path(), .seed = 1});
        auto& o = rt->Scenes().CreateObject("Root");
        ctx = std::make_shared<RecordingContext>(rt->Injection(), o);
        ctx->Map();
        auto& runner = rt->Injection().Runner();
        heardStart = ctx->Get<SceneLoadStartSignal>().AddListener([this, &runner](Static s) {
            // Counted inside the listener, so "runs=1" says that the command's sequence is still
            // active while the start signal is being sent.
            events.push_back("start " + ScenesData::GetSceneName(s) + " runs=" + std::to_string(runner.ActiveRuns()));
        });
        heardFinish = ctx->Get<SceneLoadFinishSignal>().AddListener([this](Static s) {
            // Reads the active scene while the signal is being sent, which shows whether the
            // change came before the finish.
            events.push_back("finish " + ScenesData::GetSceneName(s) + " scene=" + Active());
        });
    }
    void TearDown() override {
        // The context was built on the runtime's injection and on one of its scene objects, so it
        // is let go first.
        ctx.reset();
        rt.reset();
    }
    std::string Active() const {
        auto* s = rt->Scenes().ActiveScene();
        // Before the first load there is no active scene, and "-" stands for that in the recorded
        // lines.
        return s ? s->Name() : "-";
    }
};

TEST_F(SceneCommands, StaticChangeSignalsStartFirstAndFinishWhenTheSceneIsIn) {
    ctx->Get<RequestStaticSceneChangeSignal>().Dispatch(Static::Main_Game);
    // No tick has run yet: the command starts within Dispatch itself, and just the finish has to
    // wait for a frame.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start Main_Game runs=1");
    rt->Tick(16667);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "finish Main_Game scene=Main_Game");
}

TEST_F(SceneCommands, GameSceneLoadsOnTheNextFrameAndFinishesTheFrameAfter) {
    ctx->Get<GetOutOfCutsceneSignal>().Dispatch();  // between ticks: during the coming frame
    rt->Tick(16667);
    // The frame in which the request came in passes without a signal; the start belongs to the
    // frame after it.
    EXPECT_TRUE(events.empty());
    rt->Tick(16667);  // the next frame: start, and the load is asked for
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start Main_Game runs=1");
    EXPECT_EQ(Active(), "-");
    rt->Tick(16667);  // the scene changes at the start of this frame; released, then finished
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "finish Main_Game scene=Main_Game");
    // Nothing may stay retained after the finish, or the sequence would never end.
    EXPECT_EQ(rt->Injection().Runner().ActiveRuns(), 0u);
}

TEST_F(SceneCommands, UnloadGameMapWaitsForTheUnloadThenSignalsTheMap) {
    // This line comes from the second dispatch near the end, for a map that was never opened; it
    // has to be announced before it is logged.
    testsupport::ExpectLog(R"(SCENE :: cannot unload "Map_\d+_Pickaxe": it is not open)");
    rt->Scenes().LoadScene("Main_Game", false);
    // Opened beside Main_Game rather than in its place, so the test can tell that unloading the
    // map leaves the other scene open.
    rt->Scenes().LoadScene("Map_1", true);
    rt->Tick(16667);
    // The loads take effect during the tick, so the map can be looked up from here on.
    ASSERT_NE(rt->Scenes().FindScene("Map_1"), nullptr);
    std::vector<Maps> unloaded;
    const auto heardUnloaded = ctx->Get<MapUnLoadedSignal>().AddListener([&](Maps m) { unloaded.push_back(m); });

    ctx->Get<MapLoadedSignal>().Dispatch(Maps::Map_1);
    EXPECT_EQ(rt->Injection().Runner().ActiveRuns(), 1u) << "retained until the scene is gone";
    EXPECT_TRUE(unloaded.empty());
    rt->Tick(16667);
    EXPECT_EQ(rt->Scenes().FindScene("Map_1"), nullptr);
    EXPECT_NE(rt->Scenes().FindScene("Main_Game"), nullptr);
    // One signal, carrying the same map that was passed in, and sent no earlier than the unload:
    // the list was still empty before the tick.
    EXPECT_EQ(unloaded, (std::vector<Maps>{Maps::Map_1}));
    EXPECT_EQ(rt->Injection().Runner().ActiveRuns(), 0u);

    // A map that is not open: nothing to wait for, the sequence is not held up.
    ctx->Get<MapLoadedSignal>().Dispatch(Maps::Map_0_Pickaxe);
    rt->Tick(16667);
    // The unloaded signal is sent for the map that was not open too, so listeners waiting for it
    // are not left hanging.
    EXPECT_EQ(unloaded.size(), 2u);
    EXPECT_EQ(rt->Injection().Runner().ActiveRuns(), 0u);
}

TEST_F(SceneCommands, ShowAndReleaseSceneLoaderCoverTheScreenThenFadeItOut) {
    auto& root = rt->Scenes().CreateObject("Loading");
    auto& holder = rt->Scenes().CreateObject("Holder", &root);
    auto& bar = rt->Scenes().CreateObject("Bar", &holder);
    // The root is off while the loader is added and its references are filled in, so it is
    // switched on with all three in place.
    root.SetActive(false);
    auto& loader = root.AddComponent<SceneLoaderUI>();
    loader._loaderHolder = &holder;
    loader._loaderHolderGroup = &holder.AddComponent<engine::CanvasGroup>();
    loader._progressGroup = &bar;
    root.SetActive(true);
    // Starts hidden in both ways, inactive and transparent, so the show command has to change each
    // of them for the checks to pass.
    holder.SetActive(false);
    loader._loaderHolderGroup->alpha = 0.f;

    testsupport::ValuesInjector injector;
    injector.Add<ISceneLoaderScreen>(loader);
    ShowSceneLoaderCommand(injector).Execute();
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_FLOAT_EQ(loader._loaderHolderGroup->alpha, 1.f);
    EXPECT_FALSE(bar.ActiveSelf()) << "a plain cover, without the bar";

    ReleaseSceneLoaderCommand(injector).Execute();
    // The fade is spread over frames, and forty ticks give it time to end. Afterwards the holder
    // must be switched off too, not just transparent.
    for (int i = 0; i < 40; ++i) rt->Tick(16667);
    EXPECT_FLOAT_EQ(loader._loaderHolderGroup->alpha, 0.f);
    EXPECT_FALSE(holder.ActiveSelf());

    // Without a loading screen both do nothing.
    testsupport::ValuesInjector bare;
    EXPECT_NO_THROW(ShowSceneLoaderCommand(bare).Execute());
    EXPECT_NO_THROW(ReleaseSceneLoaderCommand(bare).Execute());
}

}  // namespace
