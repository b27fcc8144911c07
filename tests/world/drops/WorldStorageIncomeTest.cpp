/*
 * Drives one income label through engine ticks on a bare runtime with no content. The test wires
 * the label to a holder, canvas group and text by hand, then pumps frames and samples the state
 * between phases: hidden wait, pop to full size, rise with fade, completion. It then shows the
 * label again in mid-rise, and finally links it to a moving target.
 */
#include "world/drops/WorldStorageIncome.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"

namespace campfire {
namespace {

constexpr std::int64_t kFrame = 10'000;  // 10 ms

engine::Runtime MakeRuntime() { return engine::Runtime{engine::RuntimeOptions{.contentRoot = "/nonexistent", .seed = 1}}; }

void Pump(engine::Runtime& rt, float seconds) {
    // At kFrame per tick 100 ticks make a second, so the two numbers must change together. Adding
    // 0.5 rounds to the nearest tick: 0.45 s gives 45 even if the float product falls just short.
    for (int i = 0; i < static_cast<int>(seconds * 100.f + 0.5f); ++i) rt.Tick(kFrame);
}

TEST(WorldStorageIncome, AnIncomeLabelWaitsPopsRisesAndFadesAndANewShowRestartsIt) {
    auto rt = MakeRuntime();
    auto& root = rt.Scenes().CreateObject("Income");
    auto& holder = rt.Scenes().CreateObject("Holder");
    holder.SetParent(&root);
    holder.GetTransform().SetLocalPosition({0.3f, 0.f, -0.2f});
    auto& group = holder.AddComponent<engine::CanvasGroup>();
    auto& count = holder.AddComponent<engine::Label>();
    auto& label = root.AddComponent<WorldStorageIncome>();
    label._holder = &holder;
    label._canvasGroup = &group;
    label._count = &count;
    rt.Tick(kFrame);

    int finished = 0;
    label.Show("IconCoin", 1500, 0.5f, [&] { ++finished; });
    EXPECT_EQ(count.text, "+" + TextFormatterExtensions::exToIdleFormat(1500, 1, 1));
    EXPECT_EQ(count.text, WorldStorageIncome::CountText(1500));
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(holder.GetTransform().LocalScale(), glm::vec3(0.f));
    Pump(rt, 0.45f);
    EXPECT_EQ(group.alpha, 0.f) << "still waiting";
    Pump(rt, 0.1f);
    EXPECT_EQ(group.alpha, 1.f);
    EXPECT_EQ(holder.GetTransform().LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(holder.GetTransform().LocalPosition(), glm::vec3(0.f));
    Pump(rt, 0.8f);
    const auto mid = holder.GetTransform().LocalPosition();
    // The x and z given to the holder in the setup return for the rise, although the pop left it
    // at zero.
    EXPECT_EQ(mid.x, 0.3f);
    EXPECT_EQ(mid.z, -0.2f);
    EXPECT_GT(mid.y, 1.25f) << "eased out: more than half way at half time";
    EXPECT_LT(mid.y, 2.5f);
    EXPECT_NEAR(group.alpha, 1.f - mid.y / 2.5f, 1e-5f);

    // Shown again while rising: back to nothing with the new text, one completion only.
    label.Show("IconCoin", 7, 0.2f, [&] { finished += 10; });
    EXPECT_EQ(count.text, "+7");
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(holder.GetTransform().LocalScale(), glm::vec3(0.f));
    Pump(rt, 1.75f);
    EXPECT_EQ(finished, 0);
    Pump(rt, 0.1f);
    // Exactly 10 proves the interrupted show never called back; it would have added 1.
    EXPECT_EQ(finished, 10);
    EXPECT_NEAR(holder.GetTransform().LocalPosition().y, 2.5f, 1e-5f);
    EXPECT_NEAR(group.alpha, 0.f, 1e-6f);

    // Linked, it follows its target every frame.
    auto& target = rt.Scenes().CreateObject("Target");
    target.GetTransform().SetPosition({4.f, 0.f, 4.f});
    label.LinkTo(target.GetTransform(), {0.f, 2.5f, 0.f});
    rt.Tick(kFrame);
    target.GetTransform().SetPosition({5.f, 0.f, 4.f});
    // This tick follows the move, so an offset applied once at linking would leave x at 4.
    rt.Tick(kFrame);
    EXPECT_EQ(root.GetTransform().Position(), glm::vec3(5.f, 2.5f, 4.f));
}

}  // namespace
}  // namespace campfire
