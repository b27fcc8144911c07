#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/enums/eStorageItem.h"
#include "crafting/upgrades/CraftUpgrade.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "tests/harness/SurvivorUnits.h"
#include "progression/tutorial/TutorialModel.h"
#include "tests/harness/TestGame.h"
#include "tests/harness/TutorialDriver.h"
#include "engine/time/FrameClock.h"
#include "units/battles/MapBattlesModel.h"
#include "units/slimes/ui/SlimesAttackButton.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitsModel.h"
#include "units/survivor/UnitResourcesSurvivor.h"
#include "world/camera/CameraController.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/RawResource.h"
#include "world/resources/ResourcesModel.h"
#include "world/selling/SellResourceData.h"
#include "world/selling/SellResourceSignal.h"
#include "world/storage/StorageModel.h"

namespace {

using campfire::eResourceItem;
using campfire::eStorageItem;
using campfire::Unit;
using campfire::testing::AssignSurvivor;
using campfire::testing::Gathering;
using campfire::testing::SurvivorUnit;
using campfire::testing::TestGame;

campfire::UnitResourcesSurvivor* Load(Unit* unit) { return campfire::testing::LoadOf(unit); }


// A folder that outlives one game, so a second game can start on what the first left on disk.
struct OwnFolder {
    std::filesystem::path path;
    OwnFolder() {
        TestGame probe{TestGame::Options{}};
        path = probe.DataDir().string() + "-pacing";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~OwnFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A new player from an empty data folder: the opening cutscene, survivor 0 on wood, a sale of
// what the first Campfire node's coins still need at every delivery, the node bought as soon as
// it is affordable, the castaway its light frees sent to wood too. Times are game time from the
// start; -1 for a moment not met.
struct NewPlayer {
    TestGame& game;
    double firstWood = -1, firstSale = -1, upgrade = -1, secondAtWork = -1;
    int freed = -1;

    double Now() const { return game.Game().Runtime().Time().Time(); }

    // A tutorial that starts is played through as the player would.
    void PlayTutorials() {
        auto& tutorials = game.Model<campfire::TutorialModel>();
        while (tutorials.IsAnyTutorialRunning()) {
            const auto id = tutorials.CurrentTutorialRunning();
            const auto run = campfire::testing::TutorialDriver(game, id).Run();
            // The expedition's windows are not in the game yet: its tutorial waits at its loot button.
            if (!run.completed && id == campfire::eTutorials::T8_Gacha) {
                tutorials.CompleteCurrentActiveTutorial();
                continue;
            }
            if (!run.completed) {
                ADD_FAILURE() << "tutorial " << static_cast<int>(id) << " stopped at step " << run.stoppedAtStep << ", " << run.stoppedOn
                              << " (coins " << game.Model<campfire::StorageModel>().Count(eStorageItem::Soft) << ", marker " << run.markerThere << ", hand " << run.handShown << ")";
                return;
            }
        }
    }

    // Plays until the second survivor works (or `limit`); false when the island never loads.
    bool PlayFirstMoments(double limit) {
        auto& resources = game.Model<campfire::ResourcesModel>();
        auto& storage = game.Model<campfire::StorageModel>();
        auto* wood = resources.GetRawResource(eResourceItem::Wood);
        campfire::CraftUpgrade* node = game.Model<campfire::CraftUpgradesModel>().FindUpgrade("campfire_2");
        if (!wood || !node) return false;
        // The cutscene plays, then the island loads with survivor 0 at the fire.
        for (int i = 0; i < 60 * 20 && !SurvivorUnit(game, 0); ++i) game.Frame();
        if (!SurvivorUnit(game, 0)) return false;
        // The first tutorial sends survivor 0 to wood, as the player does it.
        PlayTutorials();
        AssignSurvivor(game, 0, eResourceItem::Wood);

        double woodPrice = 0, coinPrice = 0;
        for (const auto& line : node->GetRequiredResources())
            if (line.Type == eResourceItem::Wood) woodPrice = line.Amount;
        for (const auto& line : node->GetRequiredCurrency())
            if (line.Type == eStorageItem::Soft) coinPrice = line.Amount;
        double lastWood = 0;
        while (secondAtWork < 0 && Now() < limit) {
            game.Frame();
            PlayTutorials();
            const double w = wood->Amount();
            if (w > lastWood) {
                if (firstWood < 0) firstWood = Now();
                // The coins the node still lacks, from the wood it does not need.
                const double coinsShort = coinPrice - storage.Peek(eStorageItem::Soft);
                const double units = std::min(std::floor(coinsShort / wood->GetSellPrice()), std::floor(w));
                if (upgrade < 0 && coinsShort > 0 && units >= 1) {
                    game.Signal<campfire::SellResourceSignal>(campfire::SellResourceData{eResourceItem::Wood, units, units * wood->GetSellPrice(), {}});
                    game.Frame();
                    if (firstSale < 0 && storage.Peek(eStorageItem::Soft) > 0) firstSale = Now();
                }
            }
            lastWood = wood->Amount();
            if (upgrade < 0 && wood->Amount() >= woodPrice && storage.Peek(eStorageItem::Soft) >= coinPrice) {
                game.Signal<campfire::PurchaseCraftUpgradeSignal>(node);
                if (node->State() != campfire::eState::Purchased) return true;
                upgrade = Now();
                lastWood = wood->Amount();
            }
            if (upgrade >= 0 && freed < 0)
                for (Unit* u : game.Model<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Survivor))
                    if (u->ConfigID != 0 && u->Info().IsAlive()) {
                        freed = u->ConfigID;
                        AssignSurvivor(game, freed, eResourceItem::Wood);
                    }
            if (freed >= 0 && Gathering(SurvivorUnit(game, freed))) secondAtWork = Now();
        }
        return true;
    }
};

// The first four moments of the pacing table. Then the process dies while both carry a load,
// and the next start has both back at work and the storage as it was written.
TEST(Pacing, ANewPlayerMeetsTheFirstMomentsAndARestartMidHaulPutsEveryoneBackToWork) {
    OwnFolder folder;
    auto game = TestGame::Boot(TestGame::Options{.dataDir = folder.path, .tutorialsDone = false});
    ASSERT_TRUE(game->StartSequenceFinished());
    // This player does not read the freed castaways' dialogs yet: they would hold the game.
    game->Model<campfire::TutorialModel>().SetDialogsDisabled();
    const auto now = [&] { return game->Game().Runtime().Time().Time(); };
    auto& storage = game->Model<campfire::StorageModel>();
    auto* wood = game->Model<campfire::ResourcesModel>().GetRawResource(eResourceItem::Wood);
    ASSERT_NE(wood, nullptr);
    NewPlayer player{*game};
    ASSERT_TRUE(player.PlayFirstMoments(12 * 60)) << "the island never brought survivor 0";
    const double firstWood = player.firstWood, firstSale = player.firstSale, upgrade = player.upgrade,
                 secondAtWork = player.secondAtWork;
    const int freed = player.freed;
    double lastWood = 0;
    std::printf("pacing: first wood in storage %.1f s, first sale %.1f s, first campfire upgrade %.1f s, "
                "second survivor at work %.1f s\n",
                firstWood, firstSale, upgrade, secondAtWork);
    ASSERT_GT(firstWood, 0) << "no wood ever stored";
    EXPECT_LT(firstWood, 30.0);
    ASSERT_GT(firstSale, 0);
    EXPECT_LE(firstSale, 120.0);
    ASSERT_GT(upgrade, 0);
    EXPECT_NEAR(upgrade, 5 * 60, 75.0);
    ASSERT_GT(secondAtWork, 0);
    EXPECT_NEAR(secondAtWork, 7 * 60, 120.0);

    // Killed while both walk or gather with a load, at least a save delay after the last change
    // to storage: no quit, so what is on disk is what the half-second writes left there.
    double changed = now();
    lastWood = wood->Amount();
    bool midHaul = false;
    for (int i = 0; i < 60 * 60 && !midHaul; ++i) {
        game->Frame();
        if (wood->Amount() != lastWood) changed = now();
        lastWood = wood->Amount();
        auto* a = Load(SurvivorUnit(*game, 0));
        auto* b = Load(SurvivorUnit(*game, freed));
        midHaul = a && b && a->CollectedResourceCount() > 0 && b->CollectedResourceCount() > 0 && now() - changed > 0.6;
    }
    ASSERT_TRUE(midHaul) << "never caught both survivors carrying";
    const double woodAtKill = wood->Amount();
    const double coinsAtKill = storage.Peek(eStorageItem::Soft);
    game.reset();

    game = TestGame::Boot(TestGame::Options{.dataDir = folder.path, .tutorialsDone = false});
    ASSERT_TRUE(game->StartSequenceFinished());
    auto& camera = game->Model<campfire::CameraController>();
    for (int i = 0; i < 600 && !camera.HasSceneConfig(); ++i) game->Frame();
    game->Frame();
    EXPECT_EQ(game->Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood), woodAtKill);
    EXPECT_EQ(game->Model<campfire::StorageModel>().Peek(eStorageItem::Soft), coinsAtKill);
    EXPECT_EQ(game->Model<campfire::CraftUpgradesModel>().FindUpgrade("campfire_2")->State(), campfire::eState::Purchased);
    for (int id : {0, freed}) {
        SCOPED_TRACE(id);
        Unit* unit = SurvivorUnit(*game, id);
        ASSERT_NE(unit, nullptr) << "spawned at the fire";
        EXPECT_EQ(unit->Info().AssignedResource(), eResourceItem::Wood);
        EXPECT_EQ(Load(unit)->CollectedResourceCount(), 0) << "a load is not kept across a restart";
    }
    bool firstAtWork = false, secondBack = false, stored = false;
    const double before = game->Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood);
    for (int i = 0; i < 60 * 40 && !(firstAtWork && secondBack && stored); ++i) {
        game->Frame();
        firstAtWork = firstAtWork || Gathering(SurvivorUnit(*game, 0));
        secondBack = secondBack || Gathering(SurvivorUnit(*game, freed));
        stored = game->Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood) > before;
    }
    EXPECT_TRUE(firstAtWork);
    EXPECT_TRUE(secondBack);
    EXPECT_TRUE(stored) << "the wood counter goes on from the saved stock";
}

// The same player plays on to the third campfire level: it buys the stone unlock and sends its
// second survivor to stone, every castaway freed later to wood, sells the wood the next node
// does not need for the coins it lacks, and buys the third Campfire node. On the way the camp's
// zone calls its crab at the twelfth emptied deposit: the first fight comes by about twelve
// minutes and the early survivors win it in tens of seconds, the crab's coins paid. The slime
// waves open with the third level, within the table's 45 minutes.
TEST(Pacing, PlayingOnTheFirstFightComesByAboutTwelveMinutesAndTheSlimesWithTheThirdCampfireLevel) {
    auto game = TestGame::Boot(TestGame::Options{.tutorialsDone = false});
    ASSERT_TRUE(game->StartSequenceFinished());
    // This player does not read the freed castaways' dialogs yet: they would hold the game.
    game->Model<campfire::TutorialModel>().SetDialogsDisabled();
    NewPlayer player{*game};
    ASSERT_TRUE(player.PlayFirstMoments(12 * 60)) << "the island never brought survivor 0";
    ASSERT_GE(player.secondAtWork, 0) << "the second survivor never worked";
    auto& tree = game->Model<campfire::CraftUpgradesModel>();
    auto& storage = game->Model<campfire::StorageModel>();
    auto& facilities = game->Model<campfire::MapFacilitiesModel>();
    auto* wood = game->Model<campfire::ResourcesModel>().GetRawResource(eResourceItem::Wood);
    const std::vector<campfire::CraftUpgrade*> plan{tree.FindUpgrade("unlock_stone"), tree.FindUpgrade("campfire_3")};
    ASSERT_TRUE(plan[0] && plan[1]);
    std::size_t next = 0;
    std::vector<int> assigned{0, player.freed};
    auto& battles = game->Model<campfire::MapBattlesModel>();
    double levelThree = -1, fightStart = -1, fightEnd = -1, coinsBeforeFight = 0, coinsAfterFight = 0;
    bool fell = false, enemyLeft = false;
    while (levelThree < 0 && player.Now() < 50 * 60) {
        for (int i = 0; i < 30; ++i) {
            game->Frame();
            player.PlayTutorials();
            const bool fighting = battles.HasAnyActiveBattle();
            if (fightStart < 0 && fighting) {
                fightStart = player.Now();
                coinsBeforeFight = storage.Peek(eStorageItem::Soft);
            }
            if (fightStart < 0 || fightEnd >= 0) continue;
            for (int id : assigned)
                if (Unit* u = SurvivorUnit(*game, id); u && !u->Info().IsAlive()) fell = true;
            if (fighting) continue;
            fightEnd = player.Now();
            for (Unit* u : game->Model<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Enemy))
                enemyLeft = enemyLeft || u->Info().IsAlive();
            game->Advance(3.0);  // the coins jump out and land; nothing is sold meanwhile
            coinsAfterFight = storage.Peek(eStorageItem::Soft);
        }
        for (Unit* u : game->Model<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Survivor))
            if (u->Info().IsAlive() && std::find(assigned.begin(), assigned.end(), u->ConfigID) == assigned.end()) {
                assigned.push_back(u->ConfigID);
                AssignSurvivor(*game, u->ConfigID, eResourceItem::Wood);
            }
        if (facilities.CampfireLevel() >= 3) levelThree = player.Now();
        if (next >= plan.size()) continue;
        auto* node = plan[next];
        double woodNeed = 0, coinNeed = 0;
        for (const auto& line : node->GetRequiredResources())
            if (line.Type == eResourceItem::Wood) woodNeed = line.Amount;
        for (const auto& line : node->GetRequiredCurrency())
            if (line.Type == eStorageItem::Soft) coinNeed = line.Amount;
        const double coinsShort = coinNeed - storage.Peek(eStorageItem::Soft);
        const double units = std::min(std::floor(coinsShort / wood->GetSellPrice()) + 1, std::floor(wood->Amount() - woodNeed));
        if (coinsShort > 0 && units >= 1)
            game->Signal<campfire::SellResourceSignal>(campfire::SellResourceData{eResourceItem::Wood, units, units * wood->GetSellPrice(), {}});
        if (tree.CanPurchaseUpgrade(*node)) {
            game->Signal<campfire::PurchaseCraftUpgradeSignal>(node);
            ASSERT_EQ(node->State(), campfire::eState::Purchased);
            if (next == 0) AssignSurvivor(*game, player.freed, eResourceItem::Stone);
            ++next;
        }
    }
    std::printf("pacing: first fight %.1f s, over at %.1f s, a survivor fell: %s; third campfire level %.1f s\n", fightStart,
                fightEnd, fell ? "yes" : "no", levelThree);
    ASSERT_GT(fightStart, 0) << "no fight on the way";
    EXPECT_LE(fightStart, 15 * 60) << "by about twelve minutes";
    ASSERT_GT(fightEnd, 0) << "the fight never ended";
    EXPECT_GE(fightEnd - fightStart, 10.0);
    EXPECT_LE(fightEnd - fightStart, 90.0);
    EXPECT_FALSE(enemyLeft) << "the survivors lost";
    EXPECT_FALSE(fell);
    EXPECT_GT(coinsAfterFight, coinsBeforeFight) << "the crab's coins";
    ASSERT_GT(levelThree, 0) << "no third campfire level within fifty minutes";
    EXPECT_LE(levelThree, 45 * 60);
    game->Advance(12.0);  // the upgrade's show
    auto* button = game->Game().Runtime().Scenes().FindObjectOfType<campfire::SlimesAttackButton>(true);
    ASSERT_TRUE(button && button->_holder);
    EXPECT_TRUE(button->_holder->ActiveInHierarchy()) << "the slimes button opens with the level";
}

}  // namespace
