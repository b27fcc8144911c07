#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "crafting/resources/CraftReceiptPurchaseSignal.h"
#include "crafting/resources/CraftSlotPurchaseSignal.h"
#include "crafting/resources/CraftingSlot.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "pickaxe/PickaxeModel.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/commands/PickaxeSkipBossCooldownSignal.h"
#include "pickaxe/commands/PickaxeSkipUpgradeSignal.h"
#include "pickaxe/commands/PickaxeStartLootSignal.h"
#include "pickaxe/commands/PickaxeStartUpgradeSignal.h"
#include "survivors/Survivor.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "tests/harness/SaveKillSweep.h"
#include "tests/harness/TestGame.h"
#include "tests/support/ScratchFolder.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/SellResourceSignal.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::SaveKillSweep;
using testing::TestGame;

std::string Num(double v) { return std::to_string(static_cast<long long>(v)); }
double Coins(TestGame& g) { return g.Model<StorageModel>().Count(eStorageItem::Soft); }
double Stock(TestGame& g, eResourceItem r) { return g.Model<ResourcesModel>().ResourceAmount(r); }
ResourcesCraftingModel& Crafting(TestGame& g) { return g.Model<ResourcesCraftingModel>(); }
const IPickaxeLootData& Pick(TestGame& g) { return g.Model<PickaxeModel>().LootData(); }
std::string PickState(TestGame& g, eStorageItem paid) {
    return Num(g.Model<StorageModel>().Count(paid)) + " paid, pick level " + std::to_string(Pick(g).PickaxeLevel()) + ", upgrading " +
           std::to_string(Pick(g).IsUpgradeActive());
}

constexpr ePickaxeItems kLootedPiece = ePickaxeItems::px_epic_cap_1;

// The cooldown a lost fight against the last boss leaves: a long one, so that a cut by one video
// stands out from the seconds that tick away between a kill and the restart.
constexpr float kBossCooldown = 900.f;
std::string CooldownState(TestGame& g) {
    const float left = g.Model<PickaxeModel>().BattleData().BossCooldownLeft();
    const auto* skips = g.Game().Runtime().Injection().TryGet<IRewardedTimeSkips>();
    const float cut = skips ? skips->GetSkipTimeByRV(kBossCooldown) : 0.f;
    return Num(g.Model<StorageModel>().Count(eStorageItem::AdTicket)) + " tickets, cooldown " +
           (left > kBossCooldown - cut / 2 ? "whole" : left > 0.f ? "cut" : "over");
}

// A change that touches the wallet and another record, then a survivor's delivery to storage
// while the change waits for its write (the stock changes again and its wait starts over).
// Killed at each rename that follows, the next start has the change whole or not at all: the
// records the change touched wait and are written together, whatever else moves meanwhile.
struct SharedChange {
    const char* what;
    std::vector<std::string> prepared;
    std::function<void(TestGame&)> prepare;
    std::function<bool(TestGame&)> act;
    std::function<std::string(TestGame&)> state;
};

const std::vector<SharedChange>& Cases() {
    static const std::vector<SharedChange> cases = {
        {"a sale: coins and stock", {"SalesDone"},
         [](TestGame& g) { g.Model<ResourcesModel>().AddResource(eResourceItem::IronOre, 20, false); },
         [](TestGame& g) {
             g.Signal<SellResourceSignal>(SellResourceData{eResourceItem::IronOre, 10, 70, {}});
             return Stock(g, eResourceItem::IronOre) == 10;
         },
         [](TestGame& g) { return "coins " + Num(Coins(g)) + ", ore " + Num(Stock(g, eResourceItem::IronOre)); }},
        {"an ability: coins and its level", {"SurvivorsUnlocked"},
         [](TestGame& g) { g.Model<StorageModel>().Add(eStorageItem::Soft, 40000); },
         [](TestGame& g) {
             Survivor* s = g.Model<SurvivorsModel>().GetSurvivor(0);
             if (!s) return false;
             const int level = s->GetAbilityLevel(eSurvivorAbility::ResourceCapacity);
             g.Signal<SurvivorUpgradeAbilitySignal>(s, eSurvivorAbility::ResourceCapacity);
             return s->GetAbilityLevel(eSurvivorAbility::ResourceCapacity) == level + 1;
         },
         [](TestGame& g) {
             Survivor* s = g.Model<SurvivorsModel>().GetSurvivor(0);
             return "coins " + Num(Coins(g)) + ", capacity level " +
                    std::to_string(s ? s->GetAbilityLevel(eSurvivorAbility::ResourceCapacity) : -1);
         }},
        {"a craft slot: coins and the slot", {"SalesDone"},
         [](TestGame& g) { g.Model<StorageModel>().Add(eStorageItem::Soft, 40000); },
         [](TestGame& g) {
             g.Signal<CraftSlotPurchaseSignal>(CraftSlotPurchaseData{eCraftingType::Refined, 1});
             return Crafting(g).IsSlotUnlocked(eCraftingType::Refined, 1);
         },
         [](TestGame& g) {
             return "coins " + Num(Coins(g)) + ", slot " + std::to_string(Crafting(g).IsSlotUnlocked(eCraftingType::Refined, 1));
         }},
        {"a recipe: coins and the recipe", {"SalesDone"},
         [](TestGame& g) { g.Model<StorageModel>().Add(eStorageItem::Soft, 40000); },
         [](TestGame& g) {
             g.Signal<CraftReceiptPurchaseSignal>(CraftReceiptPurchaseData{eCraftingType::Refined, 2});
             return Crafting(g).IsRecipeUnlocked(eCraftingType::Refined, 2);
         },
         [](TestGame& g) {
             return "coins " + Num(Coins(g)) + ", recipe " + std::to_string(Crafting(g).IsRecipeUnlocked(eCraftingType::Refined, 2));
         }},
        {"a craft: its inputs and the running slot", {"SalesDone"},
         [](TestGame& g) { g.Model<ResourcesModel>().AddResource(eResourceItem::Wood, 30, false); },
         [](TestGame& g) {
             const double wood = Stock(g, eResourceItem::Wood);
             if (!Crafting(g).SetReceiptToSlot(eCraftingType::Refined, 0, 1)) return false;
             g.Advance(0.1);  // the slot starts its craft on its tick
             return Stock(g, eResourceItem::Wood) < wood;
         },
         [](TestGame& g) {
             const CraftingSlot* slot = Crafting(g).GetSlot(eCraftingType::Refined, 0);
             return "wood " + Num(Stock(g, eResourceItem::Wood)) + ", crafting " +
                    std::to_string(slot && slot->IsCraftInProgress());
         }},
        {"a craft-upgrade node: its price and the node", {"CraftUpgradesOpen"},
         [](TestGame& g) {
             auto* node = g.Model<CraftUpgradesModel>().GetCraftUpgrade(eCraftUpgradeType::Campfire, 2);
             if (!node) return;
             for (const auto& line : node->GetRequiredResources()) g.Model<ResourcesModel>().AddResource(line.Type, line.Amount);
             for (const auto& line : node->GetRequiredCurrency()) g.Model<StorageModel>().Add(line.Type, line.Amount);
         },
         [](TestGame& g) {
             auto* node = g.Model<CraftUpgradesModel>().GetCraftUpgrade(eCraftUpgradeType::Campfire, 2);
             if (!node) return false;
             g.Signal<PurchaseCraftUpgradeSignal>(node);
             return node->State() == eState::Purchased;
         },
         [](TestGame& g) {
             auto* node = g.Model<CraftUpgradesModel>().GetCraftUpgrade(eCraftUpgradeType::Campfire, 2);
             return "coins " + Num(Coins(g)) + ", wood " + Num(Stock(g, eResourceItem::Wood)) + ", node " +
                    std::to_string(node ? static_cast<int>(node->State()) : -1);
         }},
        {"a pick upgrade: gems and the expedition record", {},
         [](TestGame& g) { g.Model<StorageModel>().Add(eStorageItem::Hard, 5000); },
         [](TestGame& g) {
             g.Signal<PickaxeStartUpgradeSignal>();
             return Pick(g).IsUpgradeActive();
         },
         [](TestGame& g) { return PickState(g, eStorageItem::Hard); }},
        {"a pick upgrade skipped: tokens and the pick's level", {},
         [](TestGame& g) {
             g.Model<StorageModel>().Add(eStorageItem::Hard, 5000);
             g.Model<StorageModel>().Add(eStorageItem::SpeedUpToken, 500);
             g.Signal<PickaxeStartUpgradeSignal>();
         },
         [](TestGame& g) {
             const int level = Pick(g).PickaxeLevel();
             g.Signal<PickaxeSkipUpgradeSignal>(&Pick(g));
             g.Advance(0.05);  // the skip ends on the next frame
             return Pick(g).PickaxeLevel() == level + 1;
         },
         // The skip's price follows the upgrade's time left, which runs on the clock between the
         // trials: whether tokens were paid is what must go with the level, not how many.
         [](TestGame& g) {
             const bool paid = g.Model<StorageModel>().Count(eStorageItem::SpeedUpToken) < 500;
             return std::string(paid ? "tokens paid" : "no tokens paid") + ", pick level " + std::to_string(Pick(g).PickaxeLevel()) +
                    ", upgrading " + std::to_string(Pick(g).IsUpgradeActive());
         }},
        {"a boss cooldown cut by an ad ticket: the ticket and the cooldown", {},
         [](TestGame& g) {
             g.Model<StorageModel>().Add(eStorageItem::AdTicket, 3);
             // As a lost fight leaves the record; the quit writes it.
             auto& battle = *g.Model<PickaxeModel>().SaveData->PickaxeBattle;
             battle.BossCooldownLeft = battle.BossCooldownTotal = kBossCooldown;
         },
         [](TestGame& g) {
             const float left = g.Model<PickaxeModel>().BattleData().BossCooldownLeft();
             g.Signal<PickaxeSkipBossCooldownSignal>();
             return g.Model<PickaxeModel>().BattleData().BossCooldownLeft() < left - 1.f;
         },
         CooldownState},
        // The pick is spent at the run's start, and the piece lives only in the loot popup until
        // it is worn: a kill in between must give the pick back, not keep it spent for nothing.
        {"a loot run: the pick and the piece worn", {},
         nullptr,
         [](TestGame& g) {
             auto& pickaxe = g.Model<PickaxeModel>();
             pickaxe.EnterPickaxeMode();
             g.Signal<PickaxeStartLootSignal>();
             if (pickaxe.CurrentMode() != ePickaxeMode::LootCollect) return false;
             g.Advance(5.0);  // the 4 s collect; the piece is drawn and its popup asked for
             const auto& worn = pickaxe.SaveData->PickaxeBattle->PlayerInventory;
             if (worn.empty()) return false;
             PickaxeEquipData equip;
             equip.Old = worn[0];
             equip.New = equip.Old;
             equip.New.Item = kLootedPiece;
             equip.New.Level = 1;
             g.Signal<PickaxeEquipItemSignal>(equip);
             return pickaxe.CurrentMode() == ePickaxeMode::Idle;
         },
         [](TestGame& g) {
             const auto& worn = g.Model<PickaxeModel>().SaveData->PickaxeBattle->PlayerInventory;
             return "picks " + Num(g.Model<StorageModel>().Count(eStorageItem::Pickaxe)) + ", " +
                    (!worn.empty() && worn[0].Item == kLootedPiece ? "the piece worn" : "the piece not worn");
         }},
    };
    return cases;
}

// One case a test, so each sweep is its own run.
class SharedChangeKill : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SharedChangeKill, AChangeOfTwoRecordsIsWholeAfterAKillWhileADeliveryLandsDuringItsWait) {
    const SharedChange& c = Cases()[GetParam()];
    SCOPED_TRACE(c.what);
    testsupport::ScratchFolder scratch;
    SaveKillSweep sweep;
    sweep.preparedData = c.prepared;
    sweep.prepare = c.prepare;
    sweep.change = [&c](TestGame& g) {
        if (!c.act(g)) return false;
        g.Advance(0.3);
        // The delivery, as a survivor's store step makes it: the stock's record changes again.
        g.Model<ResourcesModel>().AddResource(eResourceItem::Stone, 5, false);
        g.Advance(1.0);
        return true;
    };
    sweep.state = c.state;
    const auto counts = testing::RunSaveKillSweep(sweep, scratch.Path());
    EXPECT_EQ(counts.mixed, 0) << ::testing::PrintToString(counts.mixes);
    EXPECT_GT(counts.before, 0);
    EXPECT_GT(counts.after, 0);
    std::printf("%s: %d kills, %d before (%s), %d after (%s), %d mixed\n", c.what, counts.trials, counts.before,
                counts.beforeState.c_str(), counts.after, counts.afterState.c_str(), counts.mixed);
}

// The same changes made within the half second before the quit: the quit's save writes every
// record in one commit, so a kill at any of its renames keeps the change whole or not at all.
TEST_P(SharedChangeKill, AChangeJustBeforeTheQuitIsWholeAfterAKillAnywhereInTheQuitsSave) {
    const SharedChange& c = Cases()[GetParam()];
    SCOPED_TRACE(c.what);
    testsupport::ScratchFolder scratch;
    SaveKillSweep sweep;
    sweep.preparedData = c.prepared;
    sweep.prepare = c.prepare;
    sweep.change = [&c](TestGame& g) {
        if (!c.act(g)) return false;
        g.Advance(0.2);
        g.Game().Quit();
        return true;
    };
    sweep.state = c.state;
    const auto counts = testing::RunSaveKillSweep(sweep, scratch.Path());
    EXPECT_EQ(counts.mixed, 0) << ::testing::PrintToString(counts.mixes);
    EXPECT_GT(counts.before, 0);
    EXPECT_GT(counts.after, 0);
    std::printf("%s, then the quit: %d kills, %d before (%s), %d after (%s), %d mixed\n", c.what, counts.trials, counts.before,
                counts.beforeState.c_str(), counts.after, counts.afterState.c_str(), counts.mixed);
}

INSTANTIATE_TEST_SUITE_P(Changes, SharedChangeKill, ::testing::Range<std::size_t>(0, Cases().size()));

}  // namespace
}  // namespace campfire
