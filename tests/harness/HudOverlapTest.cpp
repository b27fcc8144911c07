#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiWalker.h"
#include "progression/missions/ui/MissionItem.h"
#include "tests/harness/TestGame.h"
#include "ui/buttons/UIButtonComponent.h"
#include "units/slimes/ui/SlimesAttackButton.h"

namespace {

using campfire::testing::TestGame;

// The finger at the centre of a button on the island's HUD meets that button, not another one
// drawn over it: the slimes button, shown from the third campfire level, once covered the
// mission item's go and claim buttons, so no mission could be claimed past that level.
TEST(HudOverlap, TheSlimesButtonStaysOffTheMissionItemSoItsButtonsTakeTheirTaps) {
    auto game = TestGame::BootOnTheIsland(TestGame::Options{.preparedData = {"CampfireThree"}});
    ASSERT_TRUE(game->StartSequenceFinished());
    game->Advance(1.0);
    auto& rt = game->Game().Runtime();
    auto* slimes = rt.Scenes().FindObjectOfType<campfire::SlimesAttackButton>();
    auto* item = rt.Scenes().FindObjectOfType<campfire::MissionItem>();
    ASSERT_TRUE(slimes && slimes->_holder && slimes->_holder->ActiveInHierarchy()) << "the slimes button is on the HUD";
    ASSERT_TRUE(item);
    game->Layout();
    // The item's buttons that its state shows (the go button of a mission under way).
    int shown = 0;
    for (auto* button : {item->_goButton, item->_rewardButton}) {
        if (!button || !button->Object().ActiveInHierarchy()) continue;
        ++shown;
        engine::UiNode node;
        ASSERT_TRUE(engine::UiWalker::Locate(button->Object(), rt.UiEvents().Screen(), node));
        const auto r = node.toScreen.Bounds(node.rect);
        engine::SceneObject* hit = rt.UiEvents().RaycastTop(rt.Scenes(), {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        bool reaches = false;
        for (engine::SceneObject* o = hit; o && !reaches; o = o->Parent()) reaches = o == &button->Object();
        EXPECT_TRUE(reaches) << button->Object().Name() << " is covered by " << (hit ? hit->Path() : std::string("nothing"));
    }
    EXPECT_GT(shown, 0) << "the mission item shows a button";
    // Its claim button shows in the same item once the mission is done: the slimes button stays
    // off the whole item.
    engine::UiNode a, b;
    ASSERT_TRUE(engine::UiWalker::Locate(item->Object(), rt.UiEvents().Screen(), a));
    ASSERT_TRUE(engine::UiWalker::Locate(*slimes->_holder, rt.UiEvents().Screen(), b));
    const auto m = a.toScreen.Bounds(a.rect), sl = b.toScreen.Bounds(b.rect);
    const bool apart = m.x + m.w <= sl.x || sl.x + sl.w <= m.x || m.y + m.h <= sl.y || sl.y + sl.h <= m.y;
    EXPECT_TRUE(apart) << "the mission item (" << m.x << ", " << m.y << ", " << m.w << " x " << m.h << ") under the slimes button (" << sl.x
                       << ", " << sl.y << ", " << sl.w << " x " << sl.h << ")";
}

}  // namespace
