/*
 * Boots whole games and follows a wood gatherer whose work cannot go on, because no wood can be
 * gathered, no storage is registered, or its behaviour tree is refused. Each test sets up the
 * obstacle before assigning the survivor, lets game time pass, then checks position, load or
 * assignment. Two tests lift the obstacle inside the running game. The last one boots a second
 * game on the same data folder, so the assignment has to come through saved data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "config/eFacilityType.h"
#include "engine/scene/SceneObject.h"
#include "tests/harness/SurvivorUnits.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ScratchFolder.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/core/UnitStats.h"
#include "units/icons/UIUnitBubble.h"
#include "units/presentation/UnitEmoji.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/MapDeposit.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/deposits/MapDepositesModelSave.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/interactions/InteractionPointData.h"
#include "world/interactions/InteractionPoints.h"

namespace {

using campfire::eFacilityType;
using campfire::eResourceItem;
using campfire::Unit;
using campfire::testing::AdvanceUntil;
using campfire::testing::AssignSurvivor;
using campfire::testing::Gathering;
using campfire::testing::LoadOf;
using campfire::testing::SurvivorUnit;
using campfire::testing::TestGame;

double Wood(TestGame& game) { return game.Model<campfire::ResourcesModel>().ResourceAmount(eResourceItem::Wood); }

// The campfire has to be registered, as the looked-up facility is dereferenced directly.
float ToCampfire(TestGame& game, Unit& unit) {
    return glm::distance(unit.Position(), game.Model<campfire::MapFacilitiesModel>().GetFacility(eFacilityType::CampFire)->Position());
}

// True means the bubble is showing and names wood. A unit with no emoji controller or no bubble
// yet counts as false, so this can be polled from the first frame.
bool NoResourceBubble(Unit& unit) {
    auto* emoji = unit.Controllers().Emoji;
    return emoji && emoji->_bubble && emoji->_bubble->IsVisible() && emoji->BubbleResource() == eResourceItem::Wood;
}

// Something that keeps every wood deposit out of reach until it is undone.
struct Blocker {
    // Goes into the trace, so a failure in the shared loop tells which blocker was active.
    const char* name;
    std::function<void(TestGame&)> block;
    std::function<void(TestGame&)> unblock;
};

// Writes the stock straight into the deposits' save data. Other resources of the same deposit keep
// their amounts, and every wood entry gets the same number, whatever it held before.
void SetWoodStock(TestGame& game, int stock) {
    for (auto& save : game.Model<campfire::MapDepositesModel>().SaveData->Deposits)
        for (auto& r : save.Resources)
            if (r.ResourceType == eResourceItem::Wood) r.ResourcesCurrent = stock;
}

// An assigned survivor with nothing it can reach waits where it is with the missing resource in
// its bubble and a line in the log, keeps its assignment, and goes to work once the cause goes.
TEST(HaulWaits, ASurvivorWithNoWoodInReachWaitsWithItsBubbleAndWorksOnceWoodIsBack) {
    // Lives outside both lambdas because the points taken by block must still be at hand when
    // unblock releases them.
    std::vector<campfire::InteractionPointData> held;
    const Blocker blockers[] = {
        {"every tree felled", [](TestGame& g) { SetWoodStock(g, 0); }, [](TestGame& g) { SetWoodStock(g, 50); }},
        {"every stand point at every tree taken",
         [&held](TestGame& g) {
             // A deposit without a view, or with a view of another type, fails the cast and is
             // skipped. The inner loop drains one deposit until a request comes back empty.
             for (const auto& d : g.Model<campfire::MapDepositesModel>().ActiveDeposits())
                 if (auto* view = dynamic_cast<campfire::BasicResourceDeposit*>(d->View()); view && d->CanCollectResource(eResourceItem::Wood))
                     while (auto point = view->GetInteractionPoints()->RequestInteractionPoint()) held.push_back(*point);
         },
         [&held](TestGame&) {
             for (auto& point : held) point.Release();
             held.clear();
         }},
    };
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.name);
        // A fresh game for each blocker, so the felled trees of the first cannot influence the
        // second.
        auto game = TestGame::BootOnTheIsland();
        Unit* unit = SurvivorUnit(*game, 0);
        ASSERT_NE(unit, nullptr);
        // Blocking comes before the assignment; otherwise the survivor could already be on its way
        // to a tree.
        b.block(*game);
        ASSERT_EQ(game->Model<campfire::MapDepositesModel>().GetDeposit(eResourceItem::Wood), nullptr);
        AssignSurvivor(*game, 0, eResourceItem::Wood);
        ASSERT_TRUE(AdvanceUntil(*game, 2.0, [&] { return NoResourceBubble(*unit); })) << "the bubble names the missing wood";
        EXPECT_TRUE(game->Logged("UNITS :: unit 0 waits: no deposit of Wood can be gathered"));
        // Three more seconds tell a lasting wait from a bubble that only flashes up.
        game->Advance(3.0);
        EXPECT_TRUE(NoResourceBubble(*unit)) << "still waiting";
        EXPECT_LT(ToCampfire(*game, *unit), 4.f) << "it waits by the fire it stood at";
        EXPECT_EQ(unit->Info().AssignedResource(), eResourceItem::Wood);
        EXPECT_FALSE(Gathering(unit));

        b.unblock(*game);
        ASSERT_TRUE(AdvanceUntil(*game, 30.0, [&] { return Gathering(unit); })) << "back to work within its next look";
        EXPECT_FALSE(NoResourceBubble(*unit));
    }
}

// With no storage on the map a full survivor keeps its load and waits at the fire; the storage
// back, the whole load is stored.
TEST(HaulWaits, WithoutAStorageTheLoadIsKeptAtTheFireAndStoredWhenTheStorageIsBack) {
    testsupport::ExpectLog(R"(UNITS :: no storage on the map: the haul waits)");
    auto game = TestGame::BootOnTheIsland();
    Unit* unit = SurvivorUnit(*game, 0);
    ASSERT_NE(unit, nullptr);
    auto& facilities = game->Model<campfire::MapFacilitiesModel>();
    // The view is fetched while the storage is still registered, since the same pointer is needed
    // to register it again below.
    engine::Component* storageView = facilities.GetFacility(eFacilityType::Storage)->View();
    facilities.UnregisterFacility(eFacilityType::Storage);
    AssignSurvivor(*game, 0, eResourceItem::Wood);
    // Capacity 6 and a load of 6 make the survivor full from the start, so it has to haul before
    // it can gather.
    unit->Controllers().Stats->OverrideStat(campfire::eUnitStats::Capacity, campfire::UnitStat(6.f));
    unit->Controllers().Resources->AddResource(eResourceItem::Wood, 6);

    game->Advance(8.0);
    const auto& lines = game->LogLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("no storage on the map: the haul waits") != std::string::npos; }), 1)
        << "once for the survivor, not once for each of its tree's storage searches";
    EXPECT_EQ(LoadOf(unit)->CollectedResourceCount(), 6) << "nothing thrown away";
    EXPECT_LT(ToCampfire(*game, *unit), 4.f);
    // Also the baseline for the end of the test: with 0 in stock here, the final 6 can only have
    // come in after the storage returned.
    EXPECT_EQ(Wood(*game), 0.0);

    facilities.RegisterFacility(eFacilityType::Storage, storageView);
    // Polling stops at the first wood in stock, so the exact check after it also rejects piecemeal
    // storing: a first delivery of 1 would end the wait at 1, not 6.
    ASSERT_TRUE(AdvanceUntil(*game, 30.0, [&] { return Wood(*game) > 0.0; }));
    EXPECT_EQ(Wood(*game), 6.0);
}

// A survivor tree that names a task the game does not have is refused with a line; the survivor
// stands at the fire where it was spawned, its assignment is kept and written, and the next start
// with a sound tree puts it to work.
TEST(HaulWaits, ASurvivorTreeWithAnUnknownTaskLeavesTheSurvivorAtTheFireAndTheAssignmentKept) {
    testsupport::ExpectLog(R"(BT :: Tree 'Survivor' refused: node root/0/\d+.*unknown task or composite 'Dig')");
    testsupport::ExpectLog(R"(has no tree 'Survivor'; it idles)");
    testsupport::ScratchFolder scratch;
    const auto content = scratch / "content";
    // The tree is altered in a scratch copy, which leaves the default content intact for the
    // second boot.
    std::filesystem::copy(campfire::Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    const auto treeFile = content / "BehaviourTrees" / "Survivor.json";
    std::string tree;
    {
        std::ifstream in(treeFile, std::ios::binary);
        tree.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string known = R"("type": "CollectResource")";
    const auto at = tree.find(known);
    // Without a match, replace would throw on npos. The search is exact, spacing included, and
    // only the first match is changed.
    ASSERT_NE(at, std::string::npos);
    tree.replace(at, known.size(), R"("type": "Dig")");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game boots.
    std::ofstream(treeFile, std::ios::binary | std::ios::trunc) << tree;

    const auto data = scratch / "data";
    {
        auto game = TestGame::BootOnTheIsland(TestGame::Options{.contentDir = content, .dataDir = data});
        Unit* unit = SurvivorUnit(*game, 0);
        ASSERT_NE(unit, nullptr);
        AssignSurvivor(*game, 0, eResourceItem::Wood);
        game->Advance(5.0);
        EXPECT_FALSE(unit->Object().GetComponent<campfire::UnitBehaviorTree>()->IsRunning());
        EXPECT_LT(ToCampfire(*game, *unit), 4.f);
        EXPECT_EQ(unit->Info().AssignedResource(), eResourceItem::Wood);
        game->Game().Quit();
    }
    // No content folder is given, so this boot uses the unaltered tree, while the data folder is
    // the first game's.
    auto game = TestGame::Boot(TestGame::Options{.dataDir = data});
    Unit* unit = nullptr;
    // The lambda stores the unit it finds, so once this passes the pointer is not null.
    ASSERT_TRUE(AdvanceUntil(*game, 10.0, [&] { return (unit = SurvivorUnit(*game, 0)) != nullptr; }));
    EXPECT_EQ(unit->Info().AssignedResource(), eResourceItem::Wood);
    // Nothing assigns the survivor in this second game, so it can gather only on the restored
    // assignment.
    EXPECT_TRUE(AdvanceUntil(*game, 30.0, [&] { return Gathering(unit); }));
}

}  // namespace
