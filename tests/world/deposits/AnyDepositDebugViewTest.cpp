#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "tests/harness/TestGame.h"
#include "world/deposits/AnyDepositDebugView.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDepositesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// The label over a real deposit of the island: stock, then whole seconds of cooldown, then the
// refilled stock, refreshed every 0.3 s.
TEST(AnyDepositDebugView, ShowsTheStockThenTheWholeSecondsOfCooldownThenTheRefill) {
    auto game = TestGame::BootOnTheIsland();
    auto& deposits = game->Model<MapDepositesModel>();
    MapDeposit* tree = deposits.GetDeposit(eResourceItem::Wood);
    ASSERT_NE(tree, nullptr);
    auto* view = dynamic_cast<BasicResourceDeposit*>(tree->View());
    ASSERT_NE(view, nullptr);

    auto& o = game->Game().Runtime().Scenes().CreateObject("DepositLabel");
    auto& label = o.AddComponent<engine::Label>();
    auto& debug = o.AddComponent<AnyDepositDebugView>();
    debug._label = &label;
    debug.SetDeposit(view);
    game->Frame();
    const auto [left, max] = tree->GetProgression();
    EXPECT_EQ(label.text, std::to_string(left) + "/" + std::to_string(max));

    deposits.CollectFromDeposit(eResourceDeposit::Tree, tree->DepositUniqId(), eResourceItem::Wood, max);
    ASSERT_GT(tree->CooldownLeft(), 5.f);
    // The label shows the whole seconds left at its last refresh, at most 0.3 s ago.
    auto shownSeconds = [&] {
        game->Advance(0.35);
        const float now = tree->CooldownLeft();
        const std::string a = std::to_string(static_cast<int>(now)) + "s", b = std::to_string(static_cast<int>(now + 0.3f)) + "s";
        return label.text == a || label.text == b;
    };
    EXPECT_TRUE(shownSeconds()) << label.text;
    game->Advance(2.0);
    EXPECT_TRUE(shownSeconds()) << label.text;
    // 4.9 s left: the fraction is dropped.
    const float saved = tree->Save()->CooldownLeft;
    tree->Save()->CooldownLeft = 4.9f;
    EXPECT_EQ(AnyDepositDebugView::Text(*tree), "4s");
    tree->Save()->CooldownLeft = saved;
    game->Advance(tree->CooldownLeft());
    game->Advance(0.5);
    EXPECT_EQ(label.text, std::to_string(max) + "/" + std::to_string(max));

    // Disabled, the label is left as it is.
    label.Object().SetActive(false);
    deposits.CollectFromDeposit(eResourceDeposit::Tree, tree->DepositUniqId(), eResourceItem::Wood, 1);
    game->Advance(0.7);
    EXPECT_EQ(label.text, std::to_string(max) + "/" + std::to_string(max));
}

}  // namespace
