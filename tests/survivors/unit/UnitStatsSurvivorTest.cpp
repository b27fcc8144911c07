/*
 * Changes a survivor's level, the active craft upgrades or the temple level in a booted game, then
 * compares the stats of a unit already on the island with what the models now report. Each test
 * fetches unit 0 and survivor 0, notes the old maximum of the stats in question, acts through
 * storage and signals as the game would, and reads the same stats object again. No step tells the
 * unit to refresh itself, so a passing check shows that the change reached the unit through the
 * game's own wiring. Health is set by hand first where its share of the maximum matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/enums/eStorageItem.h"
#include "crafting/observatory/LostTempleModel.h"
#include "crafting/observatory/SkipLostTempleUpgradeSignal.h"
#include "crafting/observatory/StartLostTempleUpgradeSignal.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "units/core/UnitStats.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eSurvivorAbility;
using campfire::eUnitStats;
using campfire::UnitStat;
using campfire::testing::TestGame;

// A level gained through ability upgrades raises the maximum health: an unhurt survivor is at
// the new maximum, a wounded one keeps its share of it, one at 0 stays at 0.
TEST(UnitStatsSurvivor, ALevelUpKeepsTheHealthShareUnderTheRaisedMaximum) {
    struct Case {
        const char* name;
        float share;
    };
    for (const Case c : {Case{"unhurt", 1.f}, Case{"half", 0.5f}, Case{"down", 0.f}}) {
        SCOPED_TRACE(c.name);
        auto game = TestGame::BootOnTheIsland();
        auto* unit = campfire::testing::SurvivorUnit(*game, 0);
        ASSERT_NE(unit, nullptr);
        auto* survivor = game->Model<campfire::SurvivorsModel>().GetSurvivor(0);
        auto& stats = *unit->Controllers().Stats;
        const float oldMax = stats.GetStat(eUnitStats::Health).Max;
        ASSERT_GT(oldMax, 0.f);
        stats.SetStat(eUnitStats::Health, UnitStat(oldMax * c.share, oldMax));
        const int level = survivor->Level();
        // One ability upgrade need not be enough for a survivor level, so the loop buys them one
        // by one and stops at the first level gained. Each pass adds the price of the next upgrade
        // beforehand, as that price is read anew from the survivor. The limit of 10 ends the loop
        // if the level does not move, and the assertion after it then fails.
        for (int i = 0; i < 10 && survivor->Level() == level; ++i) {
            game->Model<campfire::StorageModel>().Add(campfire::eStorageItem::Soft,
                                                      survivor->GetAbilityNextLevelPrice(eSurvivorAbility::ResourceCapacity));
            game->Signal<campfire::SurvivorUpgradeAbilitySignal>(survivor, eSurvivorAbility::ResourceCapacity);
        }
        ASSERT_GT(survivor->Level(), level);
        const UnitStat health = stats.GetStat(eUnitStats::Health);
        EXPECT_GT(health.Max, oldMax);
        EXPECT_FLOAT_EQ(health.Max, static_cast<float>(survivor->GetHealthSkillValue(0, true)));
        // With a share of 0.5 and a maximum that grew from 100 to 110, the current health must be
        // 55, not the 50 it had before.
        EXPECT_FLOAT_EQ(health.Current, health.Max * c.share);
        // The ability value is cut to a whole number before the comparison, so the unit must hold
        // 12 where the survivor reports 12.7.
        EXPECT_EQ(stats.GetStat(eUnitStats::Capacity).Current,
                  static_cast<float>(static_cast<int>(survivor->GetResourceCapacityAbilityValue(0))));
    }
}

// A craft upgrade on survivors refreshes the stat it is about, on the units already walking; one
// about healing leaves every stat as it was.
TEST(UnitStatsSurvivor, AnActivatedCraftUpgradeRefreshesTheStatItBoosts) {
    struct Case {
        const char* node;
        eUnitStats stat;  // Health: none of the unit's stats may move
    };
    const Case cases[] = {
        {"survivor_speed_1", eUnitStats::Speed},
        {"collect_time_1", eUnitStats::Processing},
        {"heal_boost_1", eUnitStats::Health},
    };
    // The stats compared in every case, so that an upgrade which also moves a stat it is not about
    // fails the test.
    const eUnitStats watched[] = {eUnitStats::Speed, eUnitStats::Processing, eUnitStats::Capacity, eUnitStats::Gather, eUnitStats::Health};
    auto game = TestGame::BootOnTheIsland();
    auto* unit = campfire::testing::SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    auto* survivor = game->Model<campfire::SurvivorsModel>().GetSurvivor(0);
    auto& stats = *unit->Controllers().Stats;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        std::vector<float> before;
        // Taken anew for each case, because the game is shared and the upgrades of earlier cases
        // stay in force.
        for (eUnitStats s : watched) before.push_back(stats.GetStat(s).Max);
        const campfire::CraftUpgrade* node = game->Model<campfire::CraftUpgradesModel>().FindUpgrade(c.node);
        ASSERT_NE(node, nullptr);
        game->Signal<campfire::ActivateCraftUpgradesSignal>(std::vector<const campfire::CraftUpgrade*>{node});
        for (std::size_t i = 0; i < std::size(watched); ++i) {
            SCOPED_TRACE(static_cast<int>(watched[i]));
            // Health in the case table stands for no change, so the healing row takes the equality
            // branch for all five stats, Health included.
            if (watched[i] == c.stat && c.stat != eUnitStats::Health)
                EXPECT_NE(stats.GetStat(watched[i]).Max, before[i]);
            else
                EXPECT_EQ(stats.GetStat(watched[i]).Max, before[i]);
        }
    }
    // After all the cases the unit must agree with the survivor's own figures, which catches a
    // stat that moved but to the wrong value.
    EXPECT_FLOAT_EQ(stats.GetStat(eUnitStats::Speed).Max, survivor->GetUnitMoveSpeed());
    EXPECT_FLOAT_EQ(stats.GetStat(eUnitStats::Processing).Max, static_cast<float>(survivor->GetProcessingTimeAbilityValue(0, false)));
}

// A finished temple level raises the survivors' health: a unit at half health is at half of the
// new maximum as soon as the level is reached.
TEST(UnitStatsSurvivor, AFinishedTempleLevelRaisesTheMaximumHealthOfAWalkingSurvivor) {
    auto game = TestGame::BootOnTheIsland();
    auto* unit = campfire::testing::SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    auto& stats = *unit->Controllers().Stats;
    const float oldMax = stats.GetStat(eUnitStats::Health).Max;
    stats.SetStat(eUnitStats::Health, UnitStat(oldMax / 2.f, oldMax));
    auto& temple = game->Model<campfire::LostTempleModel>();
    const int level = temple.Level();
    auto& storage = game->Model<campfire::StorageModel>();
    // The cost depends on the level, so it is read for the current one before the upgrade starts.
    storage.Add(campfire::eStorageItem::Soft, temple.GetUpgradeCost(level));
    storage.Add(campfire::eStorageItem::SpeedUpToken, 1000);  // the skip is paid in tokens
    // The order matters: the skip acts on an upgrade that is already running, and the short
    // advance lets the game take a step before the level is read.
    game->Signal<campfire::StartLostTempleUpgradeSignal>();
    game->Signal<campfire::SkipLostTempleUpgradeSignal>();
    game->Advance(0.1);
    ASSERT_EQ(temple.Level(), level + 1);
    const UnitStat health = stats.GetStat(eUnitStats::Health);
    EXPECT_GT(health.Max, oldMax);
    EXPECT_FLOAT_EQ(health.Max, static_cast<float>(game->Model<campfire::SurvivorsModel>().GetSurvivor(0)->GetHealthSkillValue(0, true)));
    EXPECT_FLOAT_EQ(health.Current, health.Max / 2.f);
}

}  // namespace
