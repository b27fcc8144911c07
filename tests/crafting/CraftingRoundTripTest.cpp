/*
 * Checks what the crafting models keep in their save records and what they make of time spent
 * away. One test reads the records of an untouched game, and another plants damaged ones and looks
 * at the models that loaded them. The two round trips play, quit, start again with the wall clock
 * two hours on and balance the wood used against the planks made. Records have to be planted
 * before the boot and the clock set before the start, because the start is where saves are loaded
 * and the time away is replayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "crafting/observatory/ObservatoryModel.h"
#include "crafting/observatory/StartObservatoryUpgradeSignal.h"
#include "crafting/resources/CraftSlotSetReceiptSigmal.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "engine/core/Runtime.h"
#include "core/contexts/GameBindings.h"
#include "core/contexts/GameStartStep.h"
#include "engine/di/Command.h"
#include "engine/di/Injector.h"
#include "engine/time/Clock.h"
#include "shop/offline/OfflineProgressModel.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;

// Uses ordered_json because the plain json type sorts its keys, which would hide a change in the
// order they were written. Text that is not valid JSON makes the parse throw.
std::vector<std::string> TopLevelKeys(const std::string& document) {
    std::vector<std::string> keys;
    const auto parsed = nlohmann::ordered_json::parse(document);
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    return keys;
}

// Nothing is played between boot and quit, so the records hold the starting state, and they are
// read after the quit has written them.
TEST(CraftingSaves, AFreshBootAndQuitWriteTheChaptersRecordsWithTheirKeys) {
    auto game = TestGame::Boot();
    game->Game().Quit();
    struct Case {
        const char* record;
        std::vector<std::string> keys;
    };
    for (const auto& c : {Case{"ResourcesCraftingModelSave", {"refinery", "workbench", "fresh"}},
                          Case{"CraftUpgradesModelSave", {"upgrades", "posX", "posY", "fresh"}},
                          Case{"ObservatoryModelSave", {"lvl", "timer", "fresh"}}, Case{"LostTempleModelSave", {"lvl", "timer", "fresh"}},
                          Case{"SurvivorsModelSave", {"survivors", "campfire", "fresh"}}}) {
        const auto doc = game->SaveOnDisk(c.record);
        // Checked before the parse, so that a record that was not written fails with its name and
        // not with a parse exception.
        ASSERT_TRUE(doc.Contains("{")) << c.record << " was not written";
        std::ostringstream text;
        text << doc;
        EXPECT_EQ(TopLevelKeys(text.str()), c.keys) << c.record;
    }
    EXPECT_TRUE(game->SaveOnDisk("CraftUpgradesModelSave").Contains(R"({"Id":"campfire_1"})")) << "the root is owned from the start";
    EXPECT_TRUE(game->SaveOnDisk("ObservatoryModelSave").Contains(R"({"lvl":1,"timer":0.0)"));
}

// Damaged records are mended at load, logged once each, and the game boots.
TEST(CraftingSaves, OutOfRangeValuesAreMendedAndLogged) {
    testsupport::ScratchFolder scratch;
    // The slot claims a craft in progress for recipe -7, with a total of -3 s and 1e30 s left. The
    // feature flag beside it is valid and must survive the mending.
    testsupport::PutSaveDocument(scratch.Path(), "ResourcesCraftingModelSave",
                                 R"({"refinery":{"IsFeatureUnlocked":true,"CraftSlots":[{"ID":0,"Unlocked":true,"HasReceiptsInUse":true,)"
                                 R"("ReceiptdInfo":{"ReceiptID":-7,"CraftInProgress":true,"TimeTotal":-3.0,"TimeLeft":1e30}}],)"
                                 R"("Receipts":[],"LastUnlockedOrderID":0},"fresh":false})");
    // One id stands twice and one names no upgrade: the duplicate is dropped, the unknown one is
    // kept.
    testsupport::PutSaveDocument(scratch.Path(), "CraftUpgradesModelSave",
                                 R"({"upgrades":[{"Id":"campfire_2"},{"Id":"campfire_2"},{"Id":"gone"}],"posX":1.5,"posY":2.0,"fresh":false})");
    // The timer of 50 s is valid by itself, but it belongs to level -4, so it goes when the level
    // is set back to 1.
    testsupport::PutSaveDocument(scratch.Path(), "ObservatoryModelSave", R"({"lvl":-4,"timer":50.0,"fresh":false})");
    auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    ASSERT_TRUE(game->StartSequenceFinished());
    for (const char* record : {"ResourcesCraftingModelSave", "CraftUpgradesModelSave", "ObservatoryModelSave"})
        EXPECT_TRUE(game->Logged(record)) << record;
    const auto* slot = game->Model<ResourcesCraftingModel>().GetSlot(eCraftingType::Refined, 0);
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->IsReceiptSet()) << "a slot without a recipe holds none";
    EXPECT_EQ(slot->CraftTotalTime(), 0.f);
    EXPECT_EQ(slot->CraftTimeLeft(), 0.f);
    EXPECT_TRUE(game->Model<ResourcesCraftingModel>().IsUnlocked(eCraftingType::Refined)) << "the rest is kept";
    const auto& bought = game->Model<CraftUpgradesModel>().SaveData->PurchasedUpgrades;
    // The count tells a merged duplicate from one that was removed altogether, which would give 0.
    EXPECT_EQ(std::count_if(bought.begin(), bought.end(), [](const auto& s) { return s.Id == "campfire_2"; }), 1);
    EXPECT_TRUE(std::any_of(bought.begin(), bought.end(), [](const auto& s) { return s.Id == "gone"; })) << "an unknown id stays";
    auto& observatory = game->Model<ObservatoryModel>();
    EXPECT_EQ(observatory.Level(), 1);
    EXPECT_FALSE(observatory.IsUpgradeInProgress()) << "a level below 1 restarts without a timer";
}

// A player's road through the signals: buy the tree up to the refinery, set a recipe, craft,
// skip with tokens, start the observatory; quit and come back two hours later.
TEST(CraftingRoundTrip, EverythingIsWhereItWasAfterARestartAndTwoHoursAwayCraftWhatTheirSecondsGive) {
    testsupport::ExpectLog(R"(CAMPFIRE :: an upgrade was asked for while the upgrade show runs)");
    testsupport::ScratchFolder scratch;
    testsupport::PutSaveDocument(scratch.Path(), "TutorialModelSave",
                                 R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
    // Declared outside the block because the first game is destroyed at its end, while the balance
    // is drawn up after the restart.
    float planksBefore = 0.f, woodBefore = 0.f;
    {
        auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
        auto& tree = game->Model<CraftUpgradesModel>();
        auto& resources = game->Model<ResourcesModel>();
        auto& storage = game->Model<StorageModel>();
        auto& survivors = game->Model<SurvivorsModel>();
        auto* first = survivors.GetSurvivor(0);
        ASSERT_TRUE(first);
        game->Signal<SurvivorAssignSignal>(first, resources.GetRawResource(eResourceItem::Wood));
        ASSERT_EQ(first->AssignedResource(), eResourceItem::Wood);
        // The level is compared with its old value here, but the restarted game is checked against
        // a plain 3, so the shipped starting level has to be 2.
        const int ability = first->GetAbilityLevel(eSurvivorAbility::ProcessingTime);
        // Grants the exact price of the next level, whatever coins the game began with.
        storage.Add(eStorageItem::Soft, first->GetAbilityNextLevelPrice(eSurvivorAbility::ProcessingTime));
        game->Signal<SurvivorUpgradeAbilitySignal>(first, eSurvivorAbility::ProcessingTime);
        ASSERT_EQ(first->GetAbilityLevel(eSurvivorAbility::ProcessingTime), ability + 1);
        // Bought in this order, ending with the refinery node, whose purchase opens the feature
        // that the rest of the test needs.
        for (const char* id : {"campfire_2", "campfire_3", "campfire_4", "refinery"}) {
            auto* node = tree.FindUpgrade(id);
            ASSERT_TRUE(node) << id;
            // Each node's own requirements are added just before it is bought, so a shortage
            // cannot be the reason for a refusal and changed prices in the content do not break
            // the loop.
            for (const auto& line : node->GetRequiredResources()) resources.AddResource(line.Type, line.Amount);
            for (const auto& line : node->GetRequiredCurrency()) storage.Add(line.Type, line.Amount);
            game->Signal<PurchaseCraftUpgradeSignal>(node);
            // The state is read with no frame in between, so the purchase has to be complete when
            // the signal returns.
            ASSERT_EQ(node->State(), eState::Purchased) << id;
            game->Advance(1.0);
        }
        auto& crafting = game->Model<ResourcesCraftingModel>();
        ASSERT_TRUE(crafting.IsUnlocked(eCraftingType::Refined));
        const auto* plank = crafting.GetRecipeInfo(eResourceItem::WoodPlank, eCraftingType::Refined);
        ASSERT_TRUE(plank);
        // Two hours of 8 s crafts make about 900 planks and use about 2700 wood, so 3000 leaves a
        // rest and time is what ends the crafting.
        resources.AddResource(eResourceItem::Wood, 3000);
        game->Signal<CraftSlotSetReceiptSigmal>(CraftSlotSetData{eCraftingType::Refined, 0, plank->ID()});
        // The craft has to be under way before the skip below can shorten it, and this short
        // advance lets the tick start it.
        game->Advance(0.1);
        // More than the skip needs: what is left of an 8 s craft costs one token at the shipped 60
        // s a token.
        storage.Add(eStorageItem::SpeedUpToken, 5);
        game->Signal<SkipResourceCraftTimeSignal>(*crafting.GetSlot(eCraftingType::Refined, 0));
        game->Advance(0.1);
        EXPECT_LT(storage.Count(eStorageItem::SpeedUpToken), 5.0);
        EXPECT_GE(resources.ResourceAmount(eResourceItem::WoodPlank), 1.0);
        storage.Add(eStorageItem::Soft, game->Model<ObservatoryModel>().GetUpgradeCost(1));
        game->Signal<StartObservatoryUpgradeSignal>();
        ASSERT_TRUE(game->Model<ObservatoryModel>().IsUpgradeInProgress());
        game->Advance(0.6);
        // Both amounts are read directly before the quit; an advance in between could change them
        // and upset the balance after the restart.
        planksBefore = static_cast<float>(resources.ResourceAmount(eResourceItem::WoodPlank));
        woodBefore = static_cast<float>(resources.ResourceAmount(eResourceItem::Wood));
        game->Game().Quit();  // writes the exit time
    }
    // Two hours after that exit.
    auto game = std::make_unique<TestGame>(TestGame::Options{.dataDir = scratch.Path()});
    // The game is constructed without Boot so that the clock can be moved before Start, which
    // measures the time away.
    game->MoveWallClock(2.0 * 3600);
    game->Start();
    // The limit of 600 frames makes a start that hangs end in failed checks instead of an endless
    // loop.
    for (int i = 0; i < 60 * 10 && !game->StartSequenceFinished(); ++i) game->Frame();
    auto& crafting = game->Model<ResourcesCraftingModel>();
    auto& tree = game->Model<CraftUpgradesModel>();
    EXPECT_EQ(tree.FindUpgrade("refinery")->State(), eState::Purchased);
    EXPECT_TRUE(crafting.IsUnlocked(eCraftingType::Refined));
    EXPECT_TRUE(crafting.GetSlot(eCraftingType::Refined, 0)->IsReceiptSet());
    auto* first = game->Model<SurvivorsModel>().GetSurvivor(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->AssignedResource(), eResourceItem::Wood);
    EXPECT_EQ(first->GetAbilityLevel(eSurvivorAbility::ProcessingTime), 3) << "the bought level";
    auto& observatory = game->Model<ObservatoryModel>();
    EXPECT_EQ(observatory.Level(), 2) << "the upgrade ended while away";
    auto& resources = game->Model<ResourcesModel>();
    // Two hours in one-second steps: the craft under way at the exit ends, then one 8 s plank
    // per 3 wood, 900 in all give or take the one under way; the wood outlasts the time.
    const double made = resources.ResourceAmount(eResourceItem::WoodPlank) - planksBefore;
    EXPECT_GE(made, 899.0) << "crafts counted in one-second steps";
    EXPECT_LE(made, 901.0);
    EXPECT_GT(resources.ResourceAmount(eResourceItem::Wood), 0.0) << "the time ran out, not the wood";
    // The survivor on wood earned its offline income first.
    const double income = std::floor(first->GetResourceRate(true) * 7200.0 *
                                     game->Model<OfflineProgressModel>().GetResourceMultiplier(eResourceItem::Wood) + 0.5);
    // Wood at the quit plus income minus wood now is what the crafts took. For 900 planks that is
    // 2700, and 2697 to 2703 passes, since the wood for a craft under way at either end is not
    // matched by a finished plank.
    EXPECT_NEAR(woodBefore + income - resources.ResourceAmount(eResourceItem::Wood), 3.0 * made, 3.0) << "3 wood a plank";

}

// Stands in for the start step that starts the crafting tick: a game booted with it crafts
// only what its start replayed or what the test steps.
class HoldCraftingCommand : public engine::di::Command {
public:
    explicit HoldCraftingCommand(engine::di::Injector&) {}
    void Execute() override {}
};

// A game whose wall clock stands at `at` from the first frame on.
std::unique_ptr<TestGame> BootAt(const std::filesystem::path& data, engine::Clock::TimePoint at, bool holdCrafting) {
    TestGame::Options options{.dataDir = data};
    // Puts the empty command on the crafting step alone; the other start steps stay bound, so
    // loading and the offline replay still happen.
    if (holdCrafting)
        options.configure = [](GameBindings& b) { b.StartStep<HoldCraftingCommand>(eGameStartStep::GameStartCrafting); };
    auto game = std::make_unique<TestGame>(std::move(options));
    // Must come before Start, which compares this clock with the saved exit time. A frozen clock
    // also keeps the real run time of the test out of the time away.
    game->Game().Runtime().WallClock().Freeze(at);
    game->Start();
    for (int frame = 0; frame < 600 && !game->StartSequenceFinished(); ++frame) game->Frame();
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(game->StartSequenceFinished());
    return game;
}

// What the refinery's first slot and its two resources look like at one moment, so that two games
// can be compared in a single check.
struct Refinery {
    double wood, planks;
    bool inProgress;
    float left, total;
    // Exact member by member comparison, with no tolerance for the doubles and floats: the replay
    // and the single steps must agree to the last bit.
    bool operator==(const Refinery&) const = default;
};
// Lets gtest print readable values when a comparison fails, in place of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Refinery& r) {
    return out << r.wood << " wood, " << r.planks << " planks, " << (r.inProgress ? "crafting" : "idle") << " " << r.left << "/" << r.total;
}
Refinery Read(TestGame& game) {
    auto& resources = game.Model<ResourcesModel>();
    const auto* slot = game.Model<ResourcesCraftingModel>().GetSlot(eCraftingType::Refined, 0);
    // A missing slot reads as idle with -1 for both times, which sets it apart from an empty slot
    // at 0.
    return {resources.ResourceAmount(eResourceItem::Wood), resources.ResourceAmount(eResourceItem::WoodPlank), slot && slot->IsCraftInProgress(),
            slot ? slot->CraftTimeLeft() : -1.f, slot ? slot->CraftTotalTime() : -1.f};
}

// Quit with a plank under way and wood for 665 more; two hours later the start replays the
// refinery. The same save started at the moment of the quit and stepped 7,200 times by the
// model's one-second tick ends exactly where the restart does, wood run out and all. Neither
// game runs its live crafting tick, so only the replay and the steps count.
TEST(CraftingRoundTrip, TwoHoursAwayCraftExactlyWhatSevenThousandTwoHundredOneSecondStepsGive) {
    testsupport::ScratchFolder away, stepped;
    // Every tutorial done: the refinery's own would hand out wood when the feature opens.
    std::string fin;
    // Builds the list of tutorials 1 to 11 with a comma before each entry but the first. The
    // std::string is needed because two character pointers cannot be added.
    for (int t = 1; t <= 11; ++t) fin += (t > 1 ? "," : "") + std::string(R"({"TutorialType":)") + std::to_string(t) + "}";
    testsupport::PutSaveDocument(away.Path(), "TutorialModelSave",
                                 R"({"active":0,"fin":[)" + fin + R"(],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})");
    // One value serves as the quit time and as the base of both later boots, so the times away are
    // exactly 7200 s and 0 s.
    const auto quit = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    Refinery atQuit{};
    {
        // The live crafting tick stays on in this game, since it has to start the plank that is
        // under way at the quit.
        auto game = BootAt(away.Path(), quit, false);
        auto& crafting = game->Model<ResourcesCraftingModel>();
        crafting.UnlockFeature(eCraftingType::Refined);
        const auto* plank = crafting.GetRecipeInfo(eResourceItem::WoodPlank, eCraftingType::Refined);
        ASSERT_TRUE(plank);
        ASSERT_EQ(plank->OriginalTimeToCraft(), 8.f) << "the shipped plank recipe this test counts with";
        auto& resources = game->Model<ResourcesModel>();
        // Tops the stock up to exactly 2000. The first craft takes 3 and leaves 1997, which is 665
        // times 3 with 2 over.
        resources.AddResource(eResourceItem::Wood, 2000 - resources.ResourceAmount(eResourceItem::Wood));
        game->Signal<CraftSlotSetReceiptSigmal>(CraftSlotSetData{eCraftingType::Refined, 0, plank->ID()});
        // Less than the 8 s of a plank, so the quit falls in the middle of the first craft.
        game->Advance(3.5);
        atQuit = Read(*game);
        ASSERT_TRUE(atQuit.inProgress);
        game->Game().Quit();
    }
    // Copied after the quit and before either restart, so both games load the same save and then
    // write to folders of their own.
    std::filesystem::copy(away.Path(), stepped.Path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);

    auto restarted = BootAt(away.Path(), quit + std::chrono::hours(2), true);
    const Refinery offline = Read(*restarted);
    auto reference = BootAt(stepped.Path(), quit, true);
    // Also shows that the time left comes back from the save unrounded, because the comparison is
    // exact.
    EXPECT_EQ(Read(*reference), atQuit) << "no time away, nothing ticked";
    auto& model = reference->Model<ResourcesCraftingModel>();
    for (int step = 0; step < 7200; ++step) model.ModelTickByOffline(1.f);
    EXPECT_EQ(offline, Read(*reference));
    // The plank under way ends, 665 more take 8 steps each and the last 2 wood stay.
    EXPECT_EQ(offline.planks, atQuit.planks + 1 + 665);
    EXPECT_EQ(offline.wood, 2.0);
    // 665 planks need 5320 steps and the one under way at most 8 more, so the wood ends well
    // before step 7200; the 2 left are too few for another craft.
    EXPECT_FALSE(offline.inProgress);
}

}  // namespace
}  // namespace campfire
