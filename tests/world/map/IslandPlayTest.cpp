#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "world/storage/StorageModel.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// The shipped island after the opening cutscene.
std::unique_ptr<TestGame> OnTheIsland() {
    auto game = TestGame::Boot();
    game->Advance(8.0);
    return game;
}

TEST(IslandPlay, ADepositEmptiesCoolsDownAndRefillsAndADestroyedOneTakesOnlyItsOwnRecord) {
    auto game = OnTheIsland();
    auto& deposits = game->Model<MapDepositesModel>();
    MapDeposit* tree = deposits.GetDeposit(eResourceItem::Wood);
    ASSERT_NE(tree, nullptr);
    EXPECT_LE(tree->Level, 1) << "the nearest wood lies in the first light";
    const int id = tree->DepositUniqId();
    const auto [left, max] = tree->GetProgression();
    ASSERT_GT(max, 0);
    EXPECT_EQ(deposits.CollectFromDeposit(eResourceDeposit::Tree, id, eResourceItem::Wood, max + 5), left);
    EXPECT_EQ(deposits.CollectFromDeposit(eResourceDeposit::Tree, id, eResourceItem::Wood, 1), 0);
    const float cooldown = tree->CooldownLeft();
    EXPECT_GT(cooldown, 0.f);
    int restored = 0;
    deposits.OnDepositRestored.Add([&](eResourceDeposit, std::int32_t) { ++restored; });
    game->Advance(cooldown + 0.2);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(tree->GetProgression().first, tree->GetProgression().second);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("MapDepositesModelSave").Contains("\"deposites\":[{"));

    // Two trees of one zone: destroying the second removes the second's record.
    MapDeposit* other = nullptr;
    for (const auto& d : deposits.ActiveDeposits())
        if (d->DepositType == eResourceDeposit::Tree && d->ZoneIndex == tree->ZoneIndex && d.get() != tree) other = d.get();
    ASSERT_NE(other, nullptr);
    const int otherId = other->DepositUniqId();
    auto* view = dynamic_cast<BasicResourceDeposit*>(other->View());
    ASSERT_NE(view, nullptr);
    view->Object().Destroy();
    game->Advance(0.1);
    EXPECT_EQ(deposits.GetDeposit(eResourceDeposit::Tree, otherId), nullptr);
    EXPECT_EQ(deposits.GetDeposit(eResourceDeposit::Tree, id), tree);
}

TEST(IslandPlay, AnObjectiveOpensAtItsCampfireLevelRefusesAnUnpaidPriceThenOpensItsZone) {
    auto game = OnTheIsland();
    auto& objectives = game->Model<MapObjectivesModel>();
    auto& deposits = game->Model<MapDepositesModel>();
    MapObjective* bridge = objectives.GetObjective(1);
    ASSERT_NE(bridge, nullptr);
    EXPECT_FALSE(bridge->ReadyToComplete());
    EXPECT_FALSE(objectives.IsZoneUnlocked(2));
    int unlocked = 0;
    objectives.OnObjectiveUnlocked.Add([&](MapObjective*) { ++unlocked; });
    game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
    EXPECT_TRUE(bridge->ReadyToComplete());
    EXPECT_EQ(unlocked, 1);

    auto& storage = game->Model<StorageModel>();
    auto& resources = game->Model<ResourcesModel>();
    game->Signal<CompleteMapObjectiveSignal>(1);
    game->Advance(0.1);
    EXPECT_FALSE(objectives.IsObjectiveCompleted(1)) << "the price cannot be paid";
    EXPECT_TRUE(game->Logged("cannot be paid"));

    storage.Add(eStorageItem::Soft, 1000);
    resources.AddResource(eResourceItem::Wood, 100);
    const double coins = storage.Count(eStorageItem::Soft), gems = storage.Count(eStorageItem::Hard);
    game->Signal<CompleteMapObjectiveSignal>(1);
    game->Advance(0.7);
    EXPECT_TRUE(objectives.IsObjectiveCompleted(1));
    EXPECT_TRUE(objectives.IsZoneUnlocked(2));
    EXPECT_EQ(storage.Count(eStorageItem::Soft), coins - 150);
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), 60);
    EXPECT_EQ(storage.Count(eStorageItem::Hard), gems + 5);
    for (const auto& d : deposits.ActiveDeposits())
        if (d->ZoneIndex == 2) {
            EXPECT_TRUE(d->Unlocked);
        }
    EXPECT_TRUE(game->SaveOnDisk("MapObjectivesModelSave").Contains("{\"id\":1,\"done\":true}"));
}

}  // namespace
