/*
 * Plays the shipped island through its models: deposits are emptied, refilled and destroyed,
 * sorted by campfire range, and a zone is opened by paying for an objective. Each test boots its
 * own game, changes a model or sends a signal, then advances game time before checking timed or
 * saved results. Several expected numbers, such as cooldowns and prices, are tied to the island's
 * content and must change with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "config/FacilityBalanceFormula.h"
#include "config/MapDataFacilityJson.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/TestGame.h"
#include "world/storage/StorageModel.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/IDepositView.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/FacilitySaveData.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/objectives/CompleteMapObjectiveSignal.h"
#include "world/objectives/MapObjectivesModel.h"
#include "world/resources/ResourcesModel.h"

namespace {

using namespace campfire;
using campfire::testing::TestGame;

// Where a stand-in campfire stands.
class FireSpot : public engine::Component {};

// The shipped island, the opening cutscene seen.
std::unique_ptr<TestGame> OnTheIsland() { return TestGame::BootOnTheIsland(); }

TEST(IslandPlay, ADepositEmptiesCoolsDownAndRefillsAndADestroyedOneTakesOnlyItsOwnRecord) {
    auto game = OnTheIsland();
    auto& deposits = game->Model<MapDepositesModel>();
    MapDeposit* tree = deposits.GetDeposit(eResourceItem::Wood);
    ASSERT_NE(tree, nullptr);
    EXPECT_LE(tree->Level, 1) << "the nearest wood lies in the first light";
    const int id = tree->DepositUniqId();
    const auto [left, max] = tree->GetProgression();
    ASSERT_GT(max, 0);
    // Asks for 5 more than the deposit can ever hold; the call returns only what was left, which
    // empties the deposit, so the next request gets 0.
    EXPECT_EQ(deposits.CollectFromDeposit(eResourceDeposit::Tree, id, eResourceItem::Wood, max + 5), left);
    EXPECT_EQ(deposits.CollectFromDeposit(eResourceDeposit::Tree, id, eResourceItem::Wood, 1), 0);
    const float cooldown = tree->CooldownLeft();
    // The shipped trees cool down 150, 112, 135 and 158 s in zones 1 to 4 (no craft boost yet):
    // the camp's own grow back slowest, so the first campfire level keeps its minutes.
    const float shipped[] = {150.f, 112.f, 135.f, 158.f};
    // These two bounds keep the index below within the four entries: zone 1 reads entry 0 and zone
    // 4 reads entry 3.
    ASSERT_GE(tree->ZoneIndex, 1);
    ASSERT_LE(tree->ZoneIndex, 4);
    EXPECT_FLOAT_EQ(cooldown, shipped[tree->ZoneIndex - 1]);
    int restored = 0;
    auto heardDepositRestored = deposits.OnDepositRestored.Subscribe([&](eResourceDeposit, std::int32_t) { ++restored; });
    // Goes 0.2 s past the cooldown so that the refill has happened, and happened once, by the time
    // the counter is read.
    game->Advance(cooldown + 0.2);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(tree->GetProgression().first, tree->GetProgression().second);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("MapDepositesModelSave").Contains("\"deposites\":[{"));

    // Two trees of one zone: destroying the second removes the second's record.
    MapDeposit* other = nullptr;
    // Any other tree of the same zone will do; the loop does not stop at the first match, so the
    // last one is used.
    for (const auto& d : deposits.ActiveDeposits())
        if (d->DepositType == eResourceDeposit::Tree && d->ZoneIndex == tree->ZoneIndex && d.get() != tree) other = d.get();
    ASSERT_NE(other, nullptr);
    const int otherId = other->DepositUniqId();
    // Destruction goes through the scene object, which is reached from the concrete deposit
    // component rather than the view interface.
    auto* view = dynamic_cast<BasicResourceDeposit*>(other->View());
    ASSERT_NE(view, nullptr);
    view->Object().Destroy();
    game->Advance(0.1);
    // Both trees share type and zone, so only the unique id separates them; the first must still
    // resolve to the same object.
    EXPECT_EQ(deposits.GetDeposit(eResourceDeposit::Tree, otherId), nullptr);
    EXPECT_EQ(deposits.GetDeposit(eResourceDeposit::Tree, id), tree);
}

// A deposit's range level is the first campfire level whose light reaches it, or one past the
// last level plus one when none does. A campfire of ranges 5, 10 and 15 (levels 0 to 2) placed 4,
// 10 and 16 units from a shipped tree gives it levels 0, 1 and 4; the shipped campfire's own
// sorting follows the same rule for every deposit of the map.
TEST(IslandPlay, ADepositsLevelIsTheFirstCampfireRangeThatReachesIt) {
    auto game = OnTheIsland();
    auto& deposits = game->Model<MapDepositesModel>();
    const MapFacility* shipped = game->Model<MapFacilitiesModel>().GetFacility(eFacilityType::CampFire);
    ASSERT_NE(shipped, nullptr);
    std::vector<double> ranges;
    // The top level is included, so the list holds MaxLevel + 1 ranges.
    for (int level = 0; level <= shipped->MaxLevel(); ++level) ranges.push_back(shipped->GetBalanceValue(eFormulaParams::Range, level));
    int lit = 0, beyond = 0;
    for (const auto& d : deposits.ActiveDeposits()) {
        ASSERT_TRUE(d->Sorted);
        // The value for a deposit no range reaches. With levels 0 to 2 there are three ranges,
        // giving 4, so 3 is never used.
        int expected = static_cast<int>(ranges.size()) + 1;
        // Goes from the lowest level up and stops at the first range that reaches; a deposit
        // exactly on the edge counts as reached.
        for (std::size_t i = 0; i < ranges.size(); ++i)
            if (static_cast<double>(d->Distance) <= ranges[i]) {
                expected = static_cast<int>(i);
                break;
            }
        EXPECT_EQ(d->Level, expected) << d->DepositUniqId() << " at " << d->Distance;
        (expected <= shipped->Level() ? lit : beyond) += 1;
    }
    EXPECT_GT(lit, 0) << "some deposits serve the first fire";
    EXPECT_GT(beyond, 0) << "some wait for a bigger one";

    MapDeposit* tree = deposits.GetDeposit(eResourceItem::Wood);
    ASSERT_NE(tree, nullptr);
    MapDataFacilityJson config;
    config.FacilityType = eFacilityType::CampFire;
    config.Progression.MaxLevel = 2;
    FacilityBalanceFormula range;
    range.Param = eFormulaParams::Range;
    // The range is A times the level plus B: 5 * 0 + 5 = 5 at level 0 and 5 * 2 + 5 = 15 at level
    // 2.
    range.FormulaType = eFormulaType::MulByLevel_PlusB;
    range.A = 5;  // 5, 10, 15 at levels 0, 1, 2
    range.B = 5;
    config.SetBalance({range});
    auto& fireObject = game->Game().Runtime().Scenes().CreateObject("TestFire");
    auto& fireView = fireObject.AddComponent<FireSpot>();
    const MapFacility fire(eFacilityType::CampFire, &fireView, config, std::make_shared<FacilitySaveData>());
    // 4 is within 5, so level 0; 10 misses 5 but equals the second range, so level 1; 16 is past
    // 15, so 3 + 1 = 4.
    for (const auto& [distance, level] : {std::pair{4.f, 0}, std::pair{10.f, 1}, std::pair{16.f, 4}}) {
        // Moves the fire, not the tree, and along one axis only, so the offset is the distance
        // itself.
        fireObject.GetTransform().SetPosition(tree->Position() + glm::vec3(distance, 0.f, 0.f));
        // Sorting measures from the facility passed in and overwrites Distance and Level on the
        // deposits, so it has to run again after each move.
        deposits.SortDeposites(&fire);
        EXPECT_NEAR(tree->Distance, distance, 1e-3f);
        EXPECT_EQ(tree->Level, level) << "at " << distance;
    }
    // Puts back the distances and levels that belong to the island's own campfire.
    deposits.SortDeposites(shipped);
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
    auto heardObjectiveUnlocked = objectives.OnObjectiveUnlocked.Subscribe([&](MapObjective*) { ++unlocked; });
    // A single upgrade is enough to make objective 1 ready, and the listener must hear of it
    // exactly once. Being ready does not open the zone; that takes the signal and the payment
    // below.
    game->Model<MapFacilitiesModel>().UpgradeFacility(eFacilityType::CampFire);
    EXPECT_TRUE(bridge->ReadyToComplete());
    EXPECT_EQ(unlocked, 1);

    auto& storage = game->Model<StorageModel>();
    auto& resources = game->Model<ResourcesModel>();
    // Sent before any resources are added, so the objective is ready but unaffordable: it must
    // stay incomplete and leave a log line.
    game->Signal<CompleteMapObjectiveSignal>(1);
    game->Advance(0.1);
    EXPECT_FALSE(objectives.IsObjectiveCompleted(1)) << "the price cannot be paid";
    EXPECT_TRUE(game->Logged("cannot be paid"));

    storage.Add(eStorageItem::Soft, 1000);
    resources.AddResource(eResourceItem::Wood, 100);
    // Read after the grant and before the second signal, so the checks below measure only the
    // price and the reward.
    const double coins = storage.Count(eStorageItem::Soft), gems = storage.Count(eStorageItem::Hard);
    game->Signal<CompleteMapObjectiveSignal>(1);
    game->Advance(0.7);
    EXPECT_TRUE(objectives.IsObjectiveCompleted(1));
    EXPECT_TRUE(objectives.IsZoneUnlocked(2));
    EXPECT_EQ(storage.Count(eStorageItem::Soft), coins - 150);
    // An absolute amount, unlike the coins and gems: 100 wood added and 40 paid leaves 60, which
    // relies on the game starting with no wood.
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), 60);
    EXPECT_EQ(storage.Count(eStorageItem::Hard), gems + 5);
    for (const auto& d : deposits.ActiveDeposits())
        if (d->ZoneIndex == 2) {
            EXPECT_TRUE(d->Unlocked);
        }
    EXPECT_TRUE(game->SaveOnDisk("MapObjectivesModelSave").Contains("{\"id\":1,\"done\":true}"));
}

}  // namespace
