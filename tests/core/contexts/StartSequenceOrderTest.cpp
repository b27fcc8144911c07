#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/contexts/GameBindings.h"
#include "core/signals/LifecycleSignals.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using campfire::eGameStartStep;

std::vector<int>* g_order = nullptr;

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

    engine::Runtime rt(engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1});
    auto& o = rt.Scenes().CreateObject("Game");
    auto context = std::make_shared<SequenceContext>(rt.Injection(), o, bindings);
    context->Map();
    context->Get<campfire::GameContextStartSignal>().Dispatch();
    EXPECT_EQ(order, (std::vector<int>{1, 5, 6, 17, 25}));
    // Not one-shot: the binding stays; a game context dispatches it once per launch.
    context->Get<campfire::GameContextStartSignal>().Dispatch();
    EXPECT_EQ(order.size(), 10u);
    g_order = nullptr;
}

}  // namespace
