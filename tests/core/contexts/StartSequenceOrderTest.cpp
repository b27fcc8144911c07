/*
 * Checks the start sequence from two sides. The first test registers a few recording commands in
 * reverse, maps them into a small context and dispatches the start signal, so the order seen comes
 * from the step and not from the registration. The second reads the game's real layout without
 * running it, compares it step by step with a table, and then boots a test game to see the
 * sequence finish.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/GameSubsystems.h"
#include "tests/harness/TestGame.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using campfire::eGameStartStep;

// The commands are constructed from an injector alone and cannot be handed the test's vector, so
// they reach it through this pointer. It must be set before the signal is dispatched, because
// Execute dereferences it unchecked.
std::vector<int>* g_order = nullptr;

// Each N makes a distinct command type, so each step can be bound to its own; N is the step's
// place counted from one.
template <int N>
class StepCommand : public engine::di::Command {
public:
    explicit StepCommand(engine::di::Injector&) {}
    void Execute() override { g_order->push_back(N); }
};

class SequenceContext : public engine::di::Context {
public:
    SequenceContext(engine::di::ProcessRoot& root, engine::SceneObject& o, const campfire::GameBindings& b)
        : Context(root, o), _bindings(b) {}

protected:
    void MapBindings() override { _bindings.ApplyGameContext(*this); }

private:
    // A reference, not a copy: the bindings must outlive the context. The test declares them
    // first, so they are destroyed after it.
    const campfire::GameBindings& _bindings;
};

TEST(StartSequence, StepsRunInTheirDocumentedOrderWhateverOrderSubsystemsRegisterIn) {
    std::vector<int> order;
    g_order = &order;
    campfire::GameBindings bindings;
    bindings.LocalSignal<campfire::GameContextStartSignal>();
    // Registered back to front, as separate subsystems might.
    bindings.StartStep<StepCommand<25>>(eGameStartStep::LateBindings);
    bindings.StartStep<StepCommand<17>>(eGameStartStep::LoadGameMap);
    bindings.StartStep<StepCommand<6>>(eGameStartStep::AsyncPreloadConfigs);
    bindings.StartStep<StepCommand<5>>(eGameStartStep::AsyncPreloadSaves);
    bindings.StartStep<StepCommand<1>>(eGameStartStep::SetupDebugConsole);

    // The content root names no real folder, since the recorders need no content.
    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1});
    auto& o = rt.Scenes().CreateObject("Game");
    auto context = std::make_shared<SequenceContext>(rt.Injection(), o, bindings);
    context->Map();
    context->Get<campfire::GameContextStartSignal>().Dispatch();
    EXPECT_EQ(order, (std::vector<int>{1, 5, 6, 17, 25}));
    // Not one-shot: the binding stays; a game context dispatches it once per launch.
    context->Get<campfire::GameContextStartSignal>().Dispatch();
    // Five recorders ran twice, 5 + 5 = 10; a one-shot binding would have left 5.
    EXPECT_EQ(order.size(), 10u);
    // The vector is local to this test, so the global must not keep pointing at it afterwards.
    g_order = nullptr;
}

// The game's own layout: which command each subsystem put in which step, the three one-frame
// delays included. Steps whose subsystem is not built yet are listed; one that gets its command
// must leave that list, so the table stays true.
TEST(StartSequence, TheGameFillsEachStepWithItsCommand) {
    using S = eGameStartStep;
    const std::pair<S, const char*> layout[] = {
        {S::SetupDebugConsole, "SetupDebugConsoleCommand"},
        {S::GameContextStart, "GameContextStartCommand"},
        {S::PrepareCloudAnalytics, "PrepareCloudAnalyticsCommand"},
        {S::SendStartAnalytics, "SendStartAnalyticsCommand"},
        {S::AsyncPreloadSaves, "AsyncPreloadSavesCommand"},
        {S::AsyncPreloadConfigs, "AsyncPreloadConfigsCommand"},
        {S::PrepareRVs, "PrepareRVsCommand"},
        {S::PrepareSocialSdk, "PrepareSocialSdkCommand"},
        {S::DelayFrameAfterSdks, "DelayFrameCommand"},
        {S::InjectDebugConsoleCheats, "InjectDebugConsoleCheatsCommand"},
        {S::DelayFrameAfterCheats, "DelayFrameCommand"},
        {S::InitializeGameAudio, "InitializeGameAudioCommand"},
        {S::InitializeGameUI, "InitializeGameUICommand"},
        {S::InitializeFeatureModels, "InitializeFeatureModelsCommand"},
        {S::CalculateOfflineProgress, "CalculateOfflineProgressCommand"},
        {S::GameStartCrafting, "GameStartCraftingCommand"},
        {S::LoadGameMap, "LoadGameMapCommand"},
        {S::SetupCamera, "SetupCameraCommand"},
        {S::SpawnLootboxRenderer, "SpawnLootboxRendererCommand"},
        {S::SpawnGachaRenderer, "SpawnGachaRendererCommand"},
        {S::DelayFrameBeforeRelease, "DelayFrameCommand"},
        {S::ReleaseGameLoader, "ReleaseGameLoaderCommand"},
        {S::ShowOfflineProgress, "ShowOfflineProgressCommand"},
        {S::CheckTutorial, "CheckTutorialCommand"},
        {S::LateBindings, "LateBindingsCommand"},
    };
    const std::set<S> notBuiltYet = {};

    campfire::GameBindings bindings;
    engine::ComponentRegistry components;
    campfire::RegisterGameSubsystems(bindings, components);
    // Together with the index check in the loop, this proves that each step has exactly one row.
    // It is an ASSERT because a table of the wrong length would make the comparisons below
    // misleading.
    ASSERT_EQ(std::size(layout), campfire::EnumInfo<S>::kCount);
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        const auto [step, command] = layout[i];
        ASSERT_EQ(static_cast<std::size_t>(step), i) << "the table follows the steps";
        const std::string& bound = bindings.StartStepCommand(step);
        // With notBuiltYet empty, each step takes the else branch and must hold its command. A
        // step listed there would have to be unbound instead.
        if (notBuiltYet.count(step))
            EXPECT_EQ(bound, "") << command << " is bound now: take its step off the not-built list";
        else
            EXPECT_EQ(bound, command) << "step " << i + 1;
    }
    // The loader has its own step enum, so its commands are not covered by the table above.
    EXPECT_EQ(bindings.LoaderStepCommand(campfire::eLoaderStartStep::LoaderContextStart), "LoaderContextStartCommand");
    EXPECT_EQ(bindings.LoaderStepCommand(campfire::eLoaderStartStep::LoadGameScene), "LoadGameSceneCommand");

    // And that layout runs to its last step.
    auto game = campfire::testing::TestGame::Boot();
    EXPECT_TRUE(game->StartSequenceFinished());
}

}  // namespace
