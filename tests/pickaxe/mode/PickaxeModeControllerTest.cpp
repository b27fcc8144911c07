#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/pools/IPoolService.h"
#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeLootRewardSignal.h"
#include "pickaxe/commands/PickaxeBossUpdateSignal.h"
#include "pickaxe/mode/PickaxeLootObstackle.h"
#include "pickaxe/mode/PickaxeMap.h"
#include "pickaxe/mode/PickaxeModeController.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "ui/navigation/IPickaxeMode.h"
#include "units/animation/UnitAnimate.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/pickaxe/IPickaxeBattleData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// The booted game on the expedition, entered as the navigation bar enters it.
struct Expedition {
    std::unique_ptr<TestGame> game;
    PickaxeModel* pickaxe = nullptr;
    PickaxeModeController* controller = nullptr;
    int rewards = 0;
    engine::Subscription onReward;

    explicit Expedition(TestGame::Options options = {}) : game(TestGame::BootOnTheIsland(std::move(options))) {
        pickaxe = &game->Model<PickaxeModel>();
        onReward = game->Model<PickaxeLootRewardSignal>().AddListener([this] { ++rewards; });
        Enter();
        controller = game->Game().Runtime().Scenes().FindObjectOfType<PickaxeModeController>(true);
    }
    void Enter() {
        game->Model<IPickaxeMode>().SwitchToPickaxeMode();
        for (int i = 0; i < 600 && !pickaxe->IsPickaxeLoaded(); ++i) game->Frame();
        game->Frame();
        game->Frame();
    }
    std::vector<float> SegmentZ() const {
        std::vector<float> z;
        for (const auto& info : controller->Map()->_info) z.push_back(info.transform->LocalPosition().z);
        return z;
    }
    Unit& Hero() const { return *controller->_player; }
    float WalkSpeed() const { return Hero().Controllers().Animate ? Hero().Controllers().Animate->WalkSpeed() : 0.f; }
};

// In Idle the hero jogs and the ring scrolls: every segment has the one after it in the list
// right ahead of it, but for the frontmost, and a segment that passed behind comes back in front.
TEST(PickaxeModeController, IdleScrollsTheRingAndWrapsSegmentsInListOrder) {
    Expedition e;
    ASSERT_NE(e.controller, nullptr);
    ASSERT_NE(e.controller->Map(), nullptr);
    const auto start = e.SegmentZ();
    ASSERT_GE(start.size(), 3u);
    const std::size_t n = start.size();
    bool wrapped = false;
    for (int frame = 0; frame < 60 * 20 && !wrapped; ++frame) {
        const auto before = e.SegmentZ();
        e.game->Frame();
        const auto z = e.SegmentZ();
        wrapped = z[0] > before[0] + 1.f;
        int fronts = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const float ahead = z[(i + 1) % n] - z[i];
            if (std::abs(ahead - 12.f) < 1e-3f) continue;
            ++fronts;
            EXPECT_NEAR(ahead, -12.f * static_cast<float>(n - 1), 1e-3f) << "segment " << i << " at frame " << frame;
        }
        EXPECT_EQ(fronts, 1) << "one segment is the front of the ring, at frame " << frame;
    }
    EXPECT_TRUE(wrapped) << "the rearmost segment came round to the front";
    EXPECT_GT(e.WalkSpeed(), 0.f);
}

// Off the expedition nothing scrolls, whatever the hero's walk speed says.
TEST(PickaxeModeController, NothingScrollsWhileTheExpeditionIsOff) {
    Expedition e;
    ASSERT_NE(e.controller, nullptr);
    e.game->Advance(0.5);
    e.game->Model<IPickaxeMode>().SwitchToIdleMode();
    e.game->Frame();
    const auto z = e.SegmentZ();
    e.game->Advance(1.0);
    EXPECT_EQ(e.SegmentZ(), z);
}

// A loot run: the obstacle stands 20 ahead (plus its strike point), slides in while the scenery
// scrolls, holds the scenery once the step left is within the hold, is struck and bursts, and the
// run ends in its reward.
// The loot popup that the reward opens is not in the game yet.
constexpr const char* kNoLootPopup = "no window takes the request N8campfire23PickaxeLootPopupRequestE";

TEST(PickaxeModeController, ALootRunSlidesTheObstacleInBreaksItAndPays) {
    testsupport::AllowLog(kNoLootPopup);
    Expedition e;
    ASSERT_NE(e.controller, nullptr);
    PickaxeLootObstackle* loot = e.controller->Loot();
    ASSERT_NE(loot, nullptr);
    e.pickaxe->SwitchToLootMode();
    ASSERT_NE(loot->Object().Parent(), nullptr);
    engine::Transform& root = loot->Object().Parent()->GetTransform();
    const float heroZ = e.Hero().Position().z;
    EXPECT_NEAR(root.Position().z, heroZ + loot->InteractionPoint()->LocalPosition().z + 20.f, 1e-3f);
    EXPECT_NEAR(root.Position().y, e.Hero().Position().y, 1e-3f);

    bool held = false, broke = false;
    float flown = 0.f, risen = 0.f;
    for (int frame = 0; frame < 60 * 30 && e.pickaxe->CurrentMode() == ePickaxeMode::LootCollect; ++frame) {
        const auto before = e.SegmentZ();
        const float gap = loot->InteractionPoint()->Position().z - e.Hero().Position().z;
        const float rootBefore = root.Position().z;
        e.game->Frame();
        const float moved = rootBefore - root.Position().z;
        const bool scrolled = e.SegmentZ() != before;
        broke = broke || !loot->CanBeTriggered();
        for (const auto& piece : loot->_brokenPieces) {
            const glm::vec3 at = piece.rigidbody->GetTransform().LocalPosition();
            flown = std::max(flown, glm::distance(at, piece.startPosition));
            risen = std::max(risen, at.y - piece.startPosition.y);
        }
        if (e.pickaxe->CurrentMode() != ePickaxeMode::LootCollect) break;  // parked again
        // Positions round: a step right at the hold is left alone.
        if (moved < 0.0375f - 1e-5f) {
            EXPECT_FALSE(scrolled) << "a step of " << moved << " holds the scenery";
            held = true;
        }
        if (moved > 0.0375f + 1e-5f) {
            EXPECT_TRUE(scrolled) << "a step of " << moved << " scrolls the scenery";
        }
        EXPECT_LE(moved, std::max(gap, 0.f) + 1e-4f) << "the obstacle never passes the hero";
    }
    for (int frame = 0; frame < 60 * 30 && e.pickaxe->CurrentMode() == ePickaxeMode::LootCollect; ++frame) e.game->Frame();
    EXPECT_TRUE(held) << "the obstacle arrived and the scenery stopped";
    EXPECT_TRUE(broke) << "the hero's blows burst the obstacle";
    EXPECT_GT(flown, 0.5f) << "the pieces flew apart";
    EXPECT_GT(risen, 0.05f) << "pushed upward";
    EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle);
    EXPECT_EQ(e.rewards, 1);
    EXPECT_NEAR(root.Position().y, -50.f, 1e-3f) << "parked out of sight again";
}

// The claimed victory moves the scenery to the new location, not the victory itself.
TEST(PickaxeModeController, TheVictoryClaimBringsTheNewLocation) {
    Expedition e;
    ASSERT_NE(e.controller, nullptr);
    ASSERT_EQ(e.controller->CurrentLocation(), ePickaxeLocations::JungleLost);
    e.pickaxe->SaveData->CurrentLocation = static_cast<std::int32_t>(ePickaxeLocations::MineCave);
    e.game->Frame();
    EXPECT_EQ(e.controller->Map()->Object().Name(), "PickaxeMap_JungleLost");
    e.game->Signal<PickaxeBossUpdateSignal>();
    e.game->Frame();
    EXPECT_EQ(e.controller->CurrentLocation(), ePickaxeLocations::MineCave);
    EXPECT_EQ(e.controller->Map()->Object().Name(), "PickaxeMap_MineCave");
    ASSERT_NE(e.controller->Loot(), nullptr);
    EXPECT_EQ(e.controller->Loot()->Object().Name(), "PickaxeLoot_MineCave");
}

// A location the asset configuration does not list: the default scenery, no obstacle, a log
// line, and a loot run that still ends in its reward.
TEST(PickaxeModeController, ALocationWithoutItsEntryGetsTheDefaultsAndTheRunEnds) {
    testsupport::AllowLog(kNoLootPopup);
    const auto overlay = std::filesystem::temp_directory_path() / ("pickaxe-assets-" + std::to_string(::getpid()));
    std::filesystem::remove_all(overlay);
    std::filesystem::copy(TestGame::kLoopbackContent, overlay, std::filesystem::copy_options::recursive);
    std::ofstream(overlay / "Configs" / "PickaxeAssetsConfig.json")
        << R"({"class": "PickaxeAssetsConfig", "DefaultEnemy": {"Unit": "Boss_Boar", "Icon": ""}, "DefaultMap": "PickaxeMap_Volcano",
              "Maps": [{"Location": "MineCave", "Map": "PickaxeMap_MineCave", "LootObstackle": "PickaxeLoot_MineCave", "Units": []}]})";
    TestGame::Options options;
    options.contentOverlay = overlay;
    {
        Expedition e(options);
        ASSERT_NE(e.controller, nullptr);
        EXPECT_TRUE(e.game->Logged("no assets entry for the location JungleLost"));
        ASSERT_NE(e.controller->Map(), nullptr);
        EXPECT_EQ(e.controller->Map()->Object().Name(), "PickaxeMap_Volcano");
        EXPECT_EQ(e.controller->Loot(), nullptr);
        e.pickaxe->SwitchToLootMode();
        for (int i = 0; i < 60 * 30 && e.pickaxe->CurrentMode() == ePickaxeMode::LootCollect; ++i) e.game->Frame();
        EXPECT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle);
        EXPECT_EQ(e.rewards, 1);
        EXPECT_TRUE(e.game->Logged("has no loot obstacle"));
    }
    std::filesystem::remove_all(overlay);
}

// A lost fight: the beaten hero's boss is let go once the fight is completed, and the next fight
// (after the cooldown) gets a boss of its own, placed and given to the fight at full health.
TEST(PickaxeModeController, AfterALostFightTheNextFightSpawnsAFreshBoss) {
    testsupport::AllowLog("no window takes the request .*PickaxeBossDefeatPopupRequest");  // its popup comes with the expedition windows
    Expedition e;
    ASSERT_NE(e.controller, nullptr);
    e.pickaxe->SaveData->PickaxeBattle->CurrentBossIndex = 5;  // the last boss beats a bare hero
    e.pickaxe->SwitchToBossFightMode();
    e.game->Frame();
    Unit* first = e.controller->Enemy();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(e.pickaxe->BattleData().Enemy(), first);
    EXPECT_EQ(e.pickaxe->BattleData().Player(), &e.Hero());
    for (int i = 0; i < 60 * 120 && e.pickaxe->CurrentMode() == ePickaxeMode::BossFight; ++i) e.game->Frame();
    ASSERT_EQ(e.pickaxe->CurrentMode(), ePickaxeMode::Idle);
    ASSERT_EQ(e.pickaxe->BattleData().Result(), ePickaxeBattleResult::Defeat);
    EXPECT_EQ(e.controller->Enemy(), nullptr) << "the completed fight let its boss go";

    e.pickaxe->SaveData->PickaxeBattle->BossCooldownLeft = 0.f;
    e.pickaxe->SwitchToBossFightMode();
    e.game->Frame();
    Unit* second = e.controller->Enemy();
    ASSERT_NE(second, nullptr) << "a fresh boss for the next fight";
    EXPECT_TRUE(second->Object().ActiveInHierarchy());
    EXPECT_EQ(e.pickaxe->BattleData().Enemy(), second);
    EXPECT_EQ(e.pickaxe->BattleData().Player(), &e.Hero());
    EXPECT_FLOAT_EQ(second->Controllers().Stats->HpCurrent(), second->Controllers().Stats->HpMax());
    EXPECT_GT(second->Position().z, e.Hero().Position().z + 5.f) << "placed ahead of the hero";
}

}  // namespace
}  // namespace campfire
