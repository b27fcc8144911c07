#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/commands/LoadGameSceneCommand.h"
#include "core/commands/StaticSceneChangeCommand.h"
#include "core/contexts/ContextRoots.h"
#include "core/scenes/GameSceneManager.h"
#include "core/services/CoroutineProviderService.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace campfire;

class RecordingContext : public engine::di::Context {
public:
    using Context::Context;

protected:
    void MapBindings() override {
        Bind<CoroutineProviderService>().CrossContext().ToNewSceneObject();
        Bind<GameSceneManager>().CrossContext().ToSingleton();
        Bind<SceneLoadStartSignal>().CrossContext().ToSingleton();
        Bind<SceneLoadFinishSignal>().CrossContext().ToSingleton();
        Bind<RequestStaticSceneChangeSignal>().CrossContext().ToSingleton();
        Bind<GetOutOfCutsceneSignal>().ToSingleton();
        Commands().Bind(Get<RequestStaticSceneChangeSignal>()).To<StaticSceneChangeCommand>().InSequence();
        Commands().Bind(Get<GetOutOfCutsceneSignal>()).To<LoadGameSceneCommand>().InSequence();
    }
};

struct SceneCommands : ::testing::Test {
    testsupport::ScratchFolder content;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<RecordingContext> ctx;
    std::vector<std::string> events;

    void SetUp() override {
        std::filesystem::create_directories(content / "Scenes");
        for (const char* name : {"Main_Game", "Main_Loader"}) std::ofstream(content / "Scenes" / (std::string(name) + ".json")) << R"({"objects":[]})";
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content.Path(), .seed = 1});
        auto& o = rt->Scenes().CreateObject("Root");
        ctx = std::make_shared<RecordingContext>(rt->Injection(), o);
        ctx->Map();
        auto& runner = rt->Injection().Runner();
        ctx->Get<SceneLoadStartSignal>().AddListener([this, &runner](Static s) {
            events.push_back("start " + ScenesData::GetSceneName(s) + " runs=" + std::to_string(runner.ActiveRuns()));
        });
        ctx->Get<SceneLoadFinishSignal>().AddListener([this](Static s) {
            events.push_back("finish " + ScenesData::GetSceneName(s) + " scene=" + Active());
        });
    }
    void TearDown() override {
        ctx.reset();
        rt.reset();
    }
    std::string Active() const {
        auto* s = rt->Scenes().ActiveScene();
        return s ? s->Name() : "-";
    }
};

TEST_F(SceneCommands, StaticChangeSignalsStartFirstAndFinishWhenTheSceneIsIn) {
    ctx->Get<RequestStaticSceneChangeSignal>().Dispatch(Static::Main_Game);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start Main_Game runs=1");
    rt->Tick(16667);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "finish Main_Game scene=Main_Game");
}

TEST_F(SceneCommands, GameSceneLoadsOnTheNextFrameAndFinishesTheFrameAfter) {
    ctx->Get<GetOutOfCutsceneSignal>().Dispatch();  // between ticks: during the coming frame
    rt->Tick(16667);
    EXPECT_TRUE(events.empty());
    rt->Tick(16667);  // the next frame: start, and the load is asked for
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "start Main_Game runs=1");
    EXPECT_EQ(Active(), "-");
    rt->Tick(16667);  // the scene changes at the start of this frame; released, then finished
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "finish Main_Game scene=Main_Game");
    EXPECT_EQ(rt->Injection().Runner().ActiveRuns(), 0u);
}

}  // namespace
