/*
 * Exercises PickaxeModel through a booted game: how stored documents become progress, how the
 * record is written back, and how loot runs and equipping change the state. The save tests put a
 * document into a scratch folder before booting and read the result through BattleData, LootData
 * and SaveData. The other tests share a fixture that boots without a stored document, counts the
 * model's update events and moves time on with Advance to reach the ends of timers and delayed
 * saves. Entering the expedition creates the gear slots and lets a loot run's clock move, so the
 * place of EnterPickaxeMode among the calls matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "pickaxe/popups/PickaxeLootPopup.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeExpedition.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using I = ePickaxeItems;
using T = ePickaxeItemType;

// The document has to be on disk before Boot, because the model reads its save while the game
// starts. An empty document writes nothing, so the game boots without a stored save. The scratch
// folder must outlive the returned game, whose data directory lies inside it.
std::unique_ptr<TestGame> BootWithSave(const testsupport::ScratchFolder& scratch, const std::string& document) {
    TestGame::Options options;
    options.dataDir = scratch.Path() / "data";
    if (!document.empty()) testsupport::PutSaveDocument(options.dataDir, "PickaxeModelSave", document);
    return TestGame::Boot(std::move(options));
}

// ItemRarity is 1 whatever item is passed, even a rare or epic one, so a test must not draw
// conclusions from it. The slot is also taken as given, not looked up from the item.
PickaxePlayerEquip Piece(I item, T slot, int level, std::vector<PickaxeItemStat> stats = {}) {
    PickaxePlayerEquip e;
    e.Item = item;
    e.SlotType = slot;
    e.ItemRarity = 1;
    e.Level = level;
    e.ItemStats = std::move(stats);
    return e;
}

// Documents the record's first form wrote, and what the game itself may leave in them, load
// as they are (a warning would fail the test): nothing set aside, the progress read through the model's members.
TEST(PickaxeModelSaves, StoredSavesLoadWithTheirProgress) {
    // The numbers are what the model reports after loading, which is not always what the document
    // stores: a stored location or player level of 0 is expected back as 1, and a null or missing
    // progress record as its starting values.
    struct Case {
        const char* what;
        std::string document;
        int location, bossIndex, attempts, lootIndex, playerLevel, pickaxeLevel;
        float cooldownLeft, upgradeLeft;
        std::size_t pieces;
    };
    // Two entries: item code 19 in slot 4, and an empty slot. Loading adds no slots of its own, so
    // the cases that use this gear expect exactly 2 pieces back.
    const std::string gear =
        R"([{"Item":19,"SlotType":4,"ItemRarity":1,"Level":3,"ItemStats":[{"Stat":2,"Value":12.5}]},)"
        R"({"Item":0,"SlotType":1,"ItemRarity":0,"Level":0,"ItemStats":[]}])";
    const Case cases[] = {
        {"the first form, every member",
         R"({"loc":2,"battle":{"CurrentBossIndex":4,"BossCooldownLeft":30.0,"BossCooldownTotal":600.0,"PlayerInventory":)" + gear +
             R"(,"AttemptsForCurrentBoss":2},"loot":{"LootIndex":9,"PlayerLevel":3,"PickaxeLevel":2,"UpgradeTimeLeft":100.0,"UpgradeTime":3600.0},"fresh":false})",
         2, 4, 2, 9, 3, 2, 30.f, 100.f, 2},
        {"past the last boss: no location, a hero of level 0",
         R"({"loc":0,"battle":{"CurrentBossIndex":12,"BossCooldownLeft":0.0,"BossCooldownTotal":0.0,"PlayerInventory":[],"AttemptsForCurrentBoss":0},"loot":{"LootIndex":1,"PlayerLevel":0,"PickaxeLevel":1,"UpgradeTimeLeft":0.0,"UpgradeTime":0.0},"fresh":false})",
         1, 12, 0, 1, 1, 1, 0.f, 0.f, 0},
        {"no boss progress yet", R"({"loc":3,"battle":null,"loot":{"LootIndex":5,"PlayerLevel":2,"PickaxeLevel":4,"UpgradeTimeLeft":0.0,"UpgradeTime":0.0},"fresh":false})",
         3, 0, 0, 5, 2, 4, 0.f, 0.f, 0},
        {"no loot progress yet", R"({"loc":1,"battle":{"CurrentBossIndex":1,"BossCooldownLeft":0.0,"BossCooldownTotal":0.0,"PlayerInventory":)" + gear +
             R"(,"AttemptsForCurrentBoss":1},"loot":null,"fresh":false})",
         1, 1, 1, 0, 1, 1, 0.f, 0.f, 2},
        {"members left out", R"({"loc":5,"fresh":false})", 5, 0, 0, 0, 1, 1, 0.f, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the game, so it is destroyed after it. A new folder for each case also
        // keeps one case's save from reaching the next.
        testsupport::ScratchFolder scratch;
        auto game = BootWithSave(scratch, c.document);
        auto& pickaxe = game->Model<PickaxeModel>();
        EXPECT_FALSE(pickaxe.SaveData->FreshSave) << "the stored record, not a fresh one";
        EXPECT_EQ(pickaxe.SaveData->CurrentLocation, c.location);
        const IPickaxeBattleData& battle = pickaxe.BattleData();
        EXPECT_EQ(battle.BossIndex(), c.bossIndex);
        EXPECT_EQ(pickaxe.SaveData->PickaxeBattle->AttemptsForCurrentBoss, c.attempts);
        EXPECT_NEAR(battle.BossCooldownLeft(), c.cooldownLeft, 0.5f) << "counted down over the boot's frames (under half a second)";
        // Derived from the same expected number as the line above, so a case with 0 left must also
        // read as not on cooldown.
        EXPECT_EQ(battle.IsBossAtCooldown(), c.cooldownLeft > 0.f);
        // Fatal, so a wrong number of pieces is reported before element 0 is read.
        ASSERT_EQ(battle.PlayerEquip().size(), c.pieces);
        if (c.pieces) {
            EXPECT_EQ(battle.PlayerEquip()[0].Item, I::px_com_ranged_1);
            EXPECT_EQ(battle.PlayerEquip()[0].SlotType, T::RangedWeapon);
            EXPECT_EQ(battle.PlayerEquip()[0].Level, 3);
            ASSERT_EQ(battle.PlayerEquip()[0].ItemStats.size(), 1u);
            EXPECT_EQ(battle.PlayerEquip()[0].ItemStats[0].Value, 12.5f);
        }
        const IPickaxeLootData& loot = pickaxe.LootData();
        EXPECT_EQ(loot.LootID(), c.lootIndex);
        EXPECT_EQ(loot.PlayerLevel(), c.playerLevel);
        EXPECT_EQ(loot.PickaxeLevel(), c.pickaxeLevel);
        EXPECT_NEAR(loot.UpgradeTimeLeft(), c.upgradeLeft, 0.5f);
        EXPECT_EQ(loot.IsUpgradeActive(), c.upgradeLeft > 0.f);
        // A document that was set aside is looked for beside the save, under the same name with
        // .bad added.
        EXPECT_FALSE(std::filesystem::exists(testsupport::SaveDocumentPath(scratch.Path() / "data", "PickaxeModelSave").string() + ".bad"));
    }
}

// A piece of a code the catalogue does not know leaves its slot empty, a stat the game does not
// know leaves the piece; the line says so and the rest of the gear and progress stays.
TEST(PickaxeModelSaves, AnUnknownGearCodeOrStatIsLeftOutAndTheRestKept) {
    // Announced before the boot, since loading the document is what logs the line.
    testsupport::ExpectLog("PickaxeModelSave holds values out of range");
    testsupport::ScratchFolder scratch;
    auto game = BootWithSave(scratch,
                             R"({"loc":1,"battle":{"CurrentBossIndex":40,"BossCooldownLeft":0.0,"BossCooldownTotal":0.0,"PlayerInventory":[)"
                             R"({"Item":99,"SlotType":3,"ItemRarity":1,"Level":2,"ItemStats":[{"Stat":2,"Value":4.0}]},)"
                             R"({"Item":19,"SlotType":4,"ItemRarity":1,"Level":3,"ItemStats":[{"Stat":77,"Value":9.0},{"Stat":2,"Value":12.5}]}],)"
                             R"("AttemptsForCurrentBoss":0},"loot":{"LootIndex":9,"PlayerLevel":3,"PickaxeLevel":2,"UpgradeTimeLeft":0.0,"UpgradeTime":0.0},"fresh":false})");
    auto& pickaxe = game->Model<PickaxeModel>();
    const auto& gear = pickaxe.BattleData().PlayerEquip();
    // The entry with the unknown code 99 keeps its place as an empty one instead of being removed,
    // so the known piece is still at index 1.
    ASSERT_EQ(gear.size(), 2u);
    EXPECT_EQ(gear[0].Item, I::Undefined) << "an unknown code: the slot is empty";
    EXPECT_EQ(gear[1].Item, I::px_com_ranged_1);
    ASSERT_EQ(gear[1].ItemStats.size(), 1u) << "the unknown stat left out";
    EXPECT_EQ(gear[1].ItemStats[0].Value, 12.5f);
    EXPECT_EQ(pickaxe.LootData().LootID(), 9);
    EXPECT_EQ(pickaxe.BattleData().BossIndex(), 40) << "kept, and said";
    EXPECT_TRUE(game->Logged("PICKAXE :: the saved boss index 40 is past the"));
    // The index is not corrected on loading, so the stats have to come from a fallback and not
    // from looking up entry 40.
    EXPECT_FALSE(pickaxe.CalculateCurrentBossStats().empty()) << "the last boss's";
}

// The record is written in the format's order, the progress records always present.
TEST(PickaxeModelSaves, AnEquippedPieceIsSavedInTheFormatsOrder) {
    testsupport::ScratchFolder scratch;
    auto game = BootWithSave(scratch, R"({"loc":1,"battle":null,"loot":null,"fresh":false})");
    auto& pickaxe = game->Model<PickaxeModel>();
    // Entering creates the eight slots; without them the piece would have nowhere to go and the
    // inventory would be written empty.
    pickaxe.EnterPickaxeMode();
    pickaxe.EquipItem(Piece(I::px_com_melee_1, T::MeleeWeapon, 2, {{2, 4.0f}}));
    // The save is written with a delay, so time has to pass before the file is read.
    game->Advance(0.6);
    // Compared as exact text, so the order of members, the .0 of whole floats and the default
    // records in place of the stored nulls all count. The piece stands in the third entry, the one
    // of SlotType 3.
    EXPECT_EQ(game->SaveOnDisk("PickaxeModelSave").Text(),
              R"({"loc":1,"battle":{"CurrentBossIndex":0,"BossCooldownLeft":0.0,"BossCooldownTotal":0.0,"PlayerInventory":[)"
              R"({"Item":0,"SlotType":1,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":0,"SlotType":2,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":7,"SlotType":3,"ItemRarity":1,"Level":2,"ItemStats":[{"Stat":2,"Value":4.0}]},)"
              R"({"Item":0,"SlotType":4,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":0,"SlotType":5,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":0,"SlotType":6,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":0,"SlotType":7,"ItemRarity":0,"Level":0,"ItemStats":[]},)"
              R"({"Item":0,"SlotType":8,"ItemRarity":0,"Level":0,"ItemStats":[]}],"AttemptsForCurrentBoss":0},)"
              R"("loot":{"LootIndex":0,"PlayerLevel":1,"PickaxeLevel":1,"UpgradeTimeLeft":0.0,"UpgradeTime":0.0},"fresh":false})");
}

// Members are built from top to bottom and destroyed in reverse. The game comes first because the
// model belongs to it; the tokens come last so that they go before the counters their callbacks
// write to and before the events they are subscribed to.
struct PickaxeModelGame : ::testing::Test {
    std::unique_ptr<TestGame> game = TestGame::Boot();
    PickaxeModel& pickaxe = game->Model<PickaxeModel>();
    int modeUpdates = 0, equipmentUpdates = 0;
    engine::Subscription modeToken = pickaxe.OnModeUpdated.Subscribe([this] { ++modeUpdates; });
    engine::Subscription equipToken = pickaxe.OnEquipmentUpdated.Subscribe([this] { ++equipmentUpdates; });
};

// A loot run: 4 s of mining, the reward, 2 s later done and back to idle; the mining time left
// never reads below 0, and the run stands still while the expedition is left.
TEST_F(PickaxeModelGame, ALootRunMinesRewardsAndEnds) {
    const IPickaxeLootData& loot = pickaxe.LootData();
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Undefined);
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Collect);
    EXPECT_EQ(loot.LootCollectTimer(), 4.f);
    // The switch alone accounts for this one; entering the expedition raised no mode update.
    EXPECT_EQ(modeUpdates, 1);

    game->Advance(1.0);
    EXPECT_NEAR(loot.LootCollectTimer(), 3.f, 0.02f);
    pickaxe.ExitPickaxeMode();
    // 30 s is longer than the whole run of about 6 s, so a clock that kept going would have ended
    // it.
    game->Advance(30.0);
    EXPECT_NEAR(loot.LootCollectTimer(), 3.f, 0.02f) << "frozen while the expedition is left";
    pickaxe.EnterPickaxeMode();
    // Mining has now run for 1.0 + 2.9 = 3.9 s, just short of its 4; the 0.15 s that follow take
    // it to 4.05 s and past the end.
    game->Advance(2.9);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Collect);
    EXPECT_GT(loot.LootCollectTimer(), 0.f);
    game->Advance(0.15);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Reward);
    EXPECT_TRUE(game->Model<WindowsService>().IsWindowOpened<PickaxeLootPopup>()) << "the reward offers its piece";
    EXPECT_EQ(loot.LootCollectTimer(), 0.f) << "never below 0";
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);
    // The event also tells of a change of stage: the mode is still LootCollect, yet the reward
    // raised a second update.
    EXPECT_EQ(modeUpdates, 2);

    // The reward began at most 0.05 s before this step, so no more than 1.95 s of its 2 s have
    // passed afterwards; the next 0.15 s go past the end.
    game->Advance(1.9);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Reward);
    game->Advance(0.15);
    EXPECT_EQ(loot.Stage(), ePickaxeLootStage::Completed);
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
    EXPECT_EQ(modeUpdates, 3);
    game->Advance(1.0);
    EXPECT_EQ(modeUpdates, 3) << "a finished run stays quiet";
}

// Equipping: the slots are made when the expedition is entered, in slot order; a piece goes to
// its slot; a slot type without an entry changes nothing but still saves and tells.
TEST_F(PickaxeModelGame, EquippingFillsTheSlotOfThePiece) {
    pickaxe.EquipItem(Piece(I::px_com_melee_1, T::MeleeWeapon, 1));
    EXPECT_TRUE(pickaxe.BattleData().PlayerEquip().empty()) << "no slots before the expedition was entered";
    EXPECT_EQ(equipmentUpdates, 1);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("PickaxeModelSave").Exists()) << "saved all the same";

    // The second entry must find the slots already there; adding them again would give 16.
    pickaxe.EnterPickaxeMode();
    pickaxe.ExitPickaxeMode();
    pickaxe.EnterPickaxeMode();
    const auto& slots = pickaxe.BattleData().PlayerEquip();
    ASSERT_EQ(slots.size(), 8u) << "one per slot type, made once";
    // The index is the slot type minus one, and the fixed indexes in these tests lean on that:
    // RangedWeapon, type 4, is entry 3, Shirt is entry 0 and Hat is entry 5.
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(static_cast<int>(slots[i].SlotType), static_cast<int>(i) + 1);

    // A level 4 piece gives way to one of level 2: equipping does not compare the two, so whoever
    // calls it has to have made the choice already.
    pickaxe.EquipItem(Piece(I::px_rare_ranged_2, T::RangedWeapon, 4, {{2, 9.f}, {11, 3.f}}));
    pickaxe.EquipItem(Piece(I::px_com_ranged_1, T::RangedWeapon, 2, {{2, 5.f}}));
    EXPECT_EQ(equipmentUpdates, 3);
    const PickaxePlayerEquip& ranged = slots[3];
    EXPECT_EQ(ranged.Item, I::px_com_ranged_1) << "the later piece replaced the first";
    EXPECT_EQ(ranged.Level, 2);
    // One stat is left of the two the first piece had: the list is replaced with the piece, not
    // merged.
    ASSERT_EQ(ranged.ItemStats.size(), 1u);
    EXPECT_EQ(ranged.ItemStats[0].Value, 5.f);
}

// The signal of the loot popup equips and ends the run; one from a shop offer leaves the run going.
TEST_F(PickaxeModelGame, TheEquipSignalEquipsAndEndsALootRunUnlessTheItemCameFromAnOffer) {
    pickaxe.EnterPickaxeMode();
    pickaxe.SwitchToLootMode();
    PickaxeEquipData fromOffer;
    fromOffer.New = Piece(I::px_epic_cap_1, T::Hat, 1);
    fromOffer.FromOffer = true;
    game->Signal<PickaxeEquipItemSignal>(fromOffer);
    EXPECT_EQ(pickaxe.BattleData().PlayerEquip()[5].Item, I::px_epic_cap_1);
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::LootCollect);

    // FromOffer keeps its default here, and that counts as a looted piece. The mode is Idle at
    // once, with no time advanced, so the signal cuts the 4 s of mining short instead of waiting
    // for them.
    PickaxeEquipData looted;
    // Still the empty Shirt slot, as only a hat has been equipped so far.
    looted.Old = pickaxe.BattleData().PlayerEquip()[0];
    looted.New = Piece(I::px_com_shirt_2, T::Shirt, 1);
    game->Signal<PickaxeEquipItemSignal>(looted);
    EXPECT_EQ(pickaxe.BattleData().PlayerEquip()[0].Item, I::px_com_shirt_2);
    EXPECT_EQ(pickaxe.CurrentMode(), ePickaxeMode::Idle);
    // One update for each signal; ending the run adds none.
    EXPECT_EQ(equipmentUpdates, 2);
}

// What the units are given is the model itself.
TEST_F(PickaxeModelGame, TheUnitsSeeTheModelThroughTheirPort) {
    auto& expedition = game->Model<IPickaxeExpedition>();
    // Addresses are compared, so a copy with equal values would fail: the units have to see later
    // changes to the model's own data.
    EXPECT_EQ(&expedition.BattleData(), &pickaxe.BattleData());
    EXPECT_EQ(&expedition.LootData(), &pickaxe.LootData());
    int activity = 0, equipment = 0;
    // The subscriptions are held in locals declared after the counters, so they are destroyed
    // before the counters their callbacks refer to.
    auto a = expedition.SubscribeActivityUpdated([&] { ++activity; });
    auto e = expedition.SubscribeEquipmentUpdated([&] { ++equipment; });
    pickaxe.EnterPickaxeMode();
    EXPECT_TRUE(expedition.IsPickaxeActive());
    pickaxe.SwitchToBossFightMode();
    EXPECT_EQ(expedition.CurrentMode(), ePickaxeMode::BossFight);
    pickaxe.EquipItem(Piece(I::px_com_cap_2, T::Hat, 1));
    // Entering and switching the mode give one activity notice between them, and the equip that
    // follows adds none.
    EXPECT_EQ(activity, 1);
    EXPECT_EQ(equipment, 1);
}

}  // namespace
}  // namespace campfire
