/*
 * Follows a craft upgrade from a row of the tree to its effect in the game. Small trees built by
 * hand show how nodes open and which bought ones are applied again at start; the shipped tree then
 * shows payment and effects through the game's signals. Buying goes by one signal and applying by
 * another, and the start-up pass uses only the second, which is why it must leave out effects that
 * may happen once. Models built here share the purchase record with the booted game, so that
 * record is set before they are constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "config/eFacilityType.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/upgrades/ActivateCraftUpgradesCommand.h"
#include "crafting/upgrades/ActivateCraftUpgradesSignal.h"
#include "crafting/upgrades/CraftUpgradesModel.h"
#include "crafting/upgrades/PurchaseCraftUpgradeSignal.h"
#include "engine/platform/FileSystem.h"
#include "survivors/SurvivorsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/SaveDocuments.h"
#include "tests/support/ScratchFolder.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using T = eCraftUpgradeType;

// Makes a row with no cost and no description; a test fills in only what decides the outcome. An
// empty parent marks a root, and a parent id that matches no row makes an orphan.
CraftUpgradeJson Node(T type, std::string id, std::string parent, int level, float parameter = 0.f, eState start = eState::Undefined) {
    CraftUpgradeJson r;
    r.Type = type;
    r.Id = std::move(id);
    r.ParentId = std::move(parent);
    r.Level = level;
    r.Parameter = parameter;
    r.StartState = start;
    return r;
}

// Past the intro and the first two tutorials: the island is at work.
constexpr const char* kPastTheIntro =
    R"({"active":2,"fin":[{"TutorialType":1},{"TutorialType":2}],"cin_finish":true,"dial_dis":false,"speed_up":false,"fresh":false})";

// Lets a model built by hand work with the booted game's own services and save record.
engine::di::Injector& In(TestGame& game) { return game.Game().Runtime().Injection(); }

TEST(CraftUpgrades, TheTreeOpensChildrenOfBoughtNodesAndKeepsAnOrphanUnbuyable) {
    auto game = TestGame::Boot();
    // The booted game has its own tree and may have stored nodes from it. The list is emptied
    // before the model is built, because construction reads it and adds to it.
    game->Model<CraftUpgradesModel>().SaveData->PurchasedUpgrades.clear();
    CraftUpgradesModel model(In(*game), {Node(T::Campfire, "root", "", 1, 0, eState::Purchased), Node(T::Campfire, "c4", "root", 4),
                                         Node(T::Refinery, "ref", "c4", 1), Node(T::HealBoost, "orphan", "nowhere", 1)});
    // The nodes come back in the order of the rows, which the indexes below rely on.
    const auto nodes = model.Upgrades();
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0]->State(), eState::Purchased) << "owned from the first start";
    // Opening depends on the parent alone: level 4 is open straight after the root, though no
    // level 2 or 3 exists. "ref" stays locked because its parent is open but not bought.
    EXPECT_EQ(nodes[1]->State(), eState::Unlocked);
    EXPECT_EQ(nodes[2]->State(), eState::Locked);
    EXPECT_EQ(nodes[3]->State(), eState::Undefined);
    EXPECT_TRUE(game->Logged("Craft upgradeorphan parent is null!"));
    EXPECT_EQ(nodes[1]->Name(), "Campfire level 4");
    EXPECT_EQ(nodes[2]->Name(), "Refinery");
    // Having no requirements is not a bar to buying: this answers false while the purchase is
    // allowed.
    EXPECT_FALSE(nodes[1]->HasRequirementsToPurchase());
    EXPECT_TRUE(model.CanPurchaseUpgrade(*nodes[1])) << "a node without a cost";
    EXPECT_TRUE(model.CanPurchaseAnyUpgrade());
    // The one entry is the root: a node owned through its start state is put in the record like a
    // bought one.
    EXPECT_EQ(model.SaveData->PurchasedUpgrades.size(), 1u);

    model.PurchaseUpgrade(*nodes[1]);
    EXPECT_EQ(nodes[2]->State(), eState::Unlocked) << "the child opens";
    EXPECT_TRUE(model.IsCraftUpgradePurchased(T::Campfire, 4));

    // Wood answers with the stone collection's kind, while a kind with no resource of its own,
    // such as the next region, gives Undefined.
    EXPECT_EQ(CraftUpgradesModel::GetUpgradeTypeByResourceType(eResourceItem::Wood), T::UnlockStoneCollection);
    EXPECT_EQ(CraftUpgradesModel::GetUpgradeTypeByResourceType(eResourceItem::Herb), T::UnlockHerbCollection);
    EXPECT_EQ(CraftUpgradesModel::GetResourceTypeByUpgradeType(T::NextRegion), eResourceItem::Undefined);
    EXPECT_EQ(CraftUpgradesModel::GetResourceTypeByUpgradeType(T::UnlockIronCollection), eResourceItem::IronOre);
}

TEST(CraftUpgrades, StartReappliesOnlyTheStrongestBoughtNodeOfEachKindThatIsNotOneTime) {
    auto game = TestGame::Boot();
    auto& saved = game->Model<CraftUpgradesModel>().SaveData->PurchasedUpgrades;
    saved.clear();
    // "c2" names no node of this tree and must be passed over without harm. "a9" is the reverse:
    // in the tree with the highest level, but not bought.
    for (const char* id : {"root", "a2", "a3", "b1", "b1bis", "c2", "un"}) saved.push_back({id});
    CraftUpgradesModel model(In(*game), {Node(T::Campfire, "root", "", 2), Node(T::RefinerySpeedBoost, "a2", "root", 2, 10),
                                         Node(T::RefinerySpeedBoost, "a3", "root", 3, 20), Node(T::SurvivorSpeedBoost, "b1", "root", 1, 10),
                                         Node(T::SurvivorSpeedBoost, "b1bis", "root", 1, 30), Node(T::Refinery, "un", "root", 1),
                                         Node(T::RefinerySpeedBoost, "a9", "root", 9, 90)});
    std::vector<std::string> activated;
    // The signal hands over one list for the whole pass. The ids are copied out, so nothing here
    // depends on how long the nodes or the list live.
    const auto heard = game->Model<ActivateCraftUpgradesSignal>().AddListener([&](const std::vector<const CraftUpgrade*>& list) {
        for (const auto* u : list) activated.push_back(u->ID());
    });
    model.RecalculateUpgradesEffectsOnStart();
    // Strength is the level, not the parameter: "b1" and "b1bis" are both level 1, and "b1" stays
    // although 10 is less than 30. The result is not sorted, so the order between kinds is checked
    // as well.
    EXPECT_EQ(activated, (std::vector<std::string>{"a3", "b1"})) << "the campfire and one-time kinds never again; a tie keeps the earlier";
}

// Parameters are percentages of a neutral 1. Lowering by 20 gives 1 - 0.2 = 0.8 and by 10 gives
// 0.9, and the smaller stays in either order. Raising by 50 gives 1.5, which a later 1.05 does not
// replace. The values do not multiply: 0.8 times 0.9 would be 0.72.
TEST(CraftUpgradeEffects, ALowerRuleKeepsTheSmallerAndARaiseRuleTheLargerValue) {
    struct Case {
        bool lower;
        std::vector<float> parameters;
        float expected;
    };
    for (const auto& c : {Case{true, {20, 10}, 0.8f}, Case{true, {10, 20}, 0.8f}, Case{false, {10}, 1.1f}, Case{false, {50, 5}, 1.5f}}) {
        float field = 1.f;
        for (float p : c.parameters) (c.lower ? ActivateCraftUpgradesCommand::Lower : ActivateCraftUpgradesCommand::Raise)(field, p);
        EXPECT_FLOAT_EQ(field, c.expected);
    }
}

// The shipped tree through the game's signals.
TEST(CraftUpgradeCommands, BuyingNodesPaysResourcesThenCoinsAppliesEachEffectOnceAndRaisesTheCampfire) {
    // The expected line is announced before the boot, ahead of the dispatches that are refused.
    testsupport::ExpectLog(R"(CRAFT UPGRADES :: node campfire_\d+ cannot be bought now)");
    testsupport::ScratchFolder scratch;
    // The tutorial record has to be on disk before the boot, which reads it.
    testsupport::PutSaveDocument(scratch.Path(), "TutorialModelSave", kPastTheIntro);
    auto game = TestGame::Boot(TestGame::Options{.dataDir = scratch.Path()});
    auto& tree = game->Model<CraftUpgradesModel>();
    auto& resources = game->Model<ResourcesModel>();
    auto& storage = game->Model<StorageModel>();
    auto& facilities = game->Model<MapFacilitiesModel>();
    int activations = 0;
    auto heardUpgradeActivated = tree.OnUpgradeActivated.Subscribe([&](const CraftUpgrade&) { ++activations; });
    // Both kinds of payment go into one list, with Undefined standing for a coin payment; two
    // separate lists could not show which came first.
    std::vector<eResourceItem> order;
    auto heardSpendResource = resources.OnSpendResource.Subscribe([&](eResourceItem r, double) { order.push_back(r); });
    auto heardSpendCurrency = storage.OnSpendCurrency.Subscribe([&](eStorageItem, double) { order.push_back(eResourceItem::Undefined); });

    auto* campfire = tree.GetCraftUpgrade(T::Campfire, 2);
    ASSERT_TRUE(campfire);
    ASSERT_EQ(campfire->State(), eState::Unlocked);
    EXPECT_FALSE(tree.CanPurchaseUpgrade(*campfire));
    game->Signal<PurchaseCraftUpgradeSignal>(campfire);
    EXPECT_EQ(campfire->State(), eState::Unlocked) << "the stock cannot pay: refused";

    const int level = facilities.GetFacilityLevel(eFacilityType::CampFire);
    // Adds the full price on top of whatever the start gave. The wood is counted only after that,
    // so the later difference is the payment alone.
    for (const auto& line : campfire->GetRequiredResources()) resources.AddResource(line.Type, line.Amount);
    for (const auto& line : campfire->GetRequiredCurrency()) storage.Add(line.Type, line.Amount);
    const double wood = resources.ResourceAmount(eResourceItem::Wood);
    game->Signal<PurchaseCraftUpgradeSignal>(campfire);
    // The second dispatch meets a node that is already bought. It must neither pay nor activate
    // again, which the counts below show.
    game->Signal<PurchaseCraftUpgradeSignal>(campfire);
    EXPECT_EQ(campfire->State(), eState::Purchased);
    EXPECT_EQ(activations, 1) << "once, though dispatched twice";
    EXPECT_EQ(resources.ResourceAmount(eResourceItem::Wood), wood - campfire->GetRequiredResources()[0].Amount);
    // One payment of each kind, so the refused dispatches before and after the purchase took
    // nothing.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], eResourceItem::Wood) << "resources first";
    EXPECT_EQ(order[1], eResourceItem::Undefined) << "then coins";
    // The campfire's level is read only after game time has passed, not straight after the
    // dispatch.
    game->Advance(2.0);
    EXPECT_EQ(facilities.GetFacilityLevel(eFacilityType::CampFire), level + 1) << "the node raises the campfire";
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("CraftUpgradesModelSave").Contains(R"({"Id":"campfire_2"})"));

    // Effects of the other kinds, dispatched as the start-up pass does.
    std::vector<std::unique_ptr<CraftUpgrade>> owned;
    // The signal carries bare pointers, so "owned" must outlive the dispatch. Its unique_ptrs also
    // keep each node at a fixed address while the vector grows.
    std::vector<const CraftUpgrade*> list;
    for (const auto& [type, parameter] : {std::pair{T::Refinery, 0.f}, std::pair{T::RefinerySpeedBoost, 20.f}, std::pair{T::RefinerySpeedBoost, 10.f},
                                          std::pair{T::SurvivorSpeedBoost, 10.f}, std::pair{T::RefinedItemsValueBoost, 50.f},
                                          std::pair{T::ResourceDepositCapacityBoost, 50.f}, std::pair{T::NextRegion, 0.f}}) {
        // All seven share the id "x" and have no parent: the effects go by kind and parameter, not
        // by place in the tree.
        owned.push_back(std::make_unique<CraftUpgrade>(Node(type, "x", "", 1, parameter), nullptr));
        list.push_back(owned.back().get());
    }
    auto& deposits = game->Model<MapDepositesModel>();
    ASSERT_FALSE(deposits.ActiveDeposits().empty());
    // An already active deposit is watched, to show that the boost reaches deposits that exist and
    // not just later ones.
    const auto* deposit = deposits.ActiveDeposits().front().get();
    const int before = deposit->GetProgression().second;
    const int plank = resources.GetResource(eResourceItem::WoodPlank)->GetSellPrice();
    // Clears the one activation left by the campfire purchase.
    activations = 0;
    game->Signal<ActivateCraftUpgradesSignal>(list);
    // The weaker refinery boost counts too: it is activated although it leaves the value
    // unchanged.
    EXPECT_EQ(activations, 7) << "every node, the next region's too";
    auto& crafting = game->Model<ResourcesCraftingModel>();
    EXPECT_TRUE(crafting.IsUnlocked(eCraftingType::Refined));
    // The boosts arrive as 20 and then 10; 0.8 remains, as the later 0.9 is not lower.
    EXPECT_FLOAT_EQ(crafting.CraftUpgradeEffects().RefinerySpeedBoost, 0.8f);
    EXPECT_FLOAT_EQ(game->Model<SurvivorsModel>().CraftUpgradeEffects.SurvivorSpeedBoost, 1.1f);
    EXPECT_GT(resources.GetResource(eResourceItem::WoodPlank)->GetSellPrice(), plank) << "the sale boost";
    EXPECT_FLOAT_EQ(deposits.CraftUpgradeEffects().DepositCapacityBoost, 1.5f);
    EXPECT_GT(deposit->GetProgression().second, before) << "deposits grow at once";
}

// A campfire kind that is not marked one-time would raise the campfire at every start.
TEST(CraftUpgrades, ACampfireKindNotMarkedOneTimeIsLoggedAndNeverReappliedAtStart) {
    // The shipped content is copied because the test edits a config file. The process id in the
    // name keeps runs at the same time apart, and a folder left under that name is removed first.
    const auto content = std::filesystem::temp_directory_path() / ("campfire-craft-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(content);
    std::filesystem::copy(Game::DefaultContentDir(), content, std::filesystem::copy_options::recursive);
    const auto config = content / "Configs" / "CraftUpgradesConfig.json";
    const auto read = engine::platform::FileSystem::ReadWholeFile(config);
    ASSERT_TRUE(read);
    std::string text = *read;
    // The description is part of the search text so that the match lands on the Campfire kind and
    // not on another kind's flag. It must equal the shipped file down to spaces and line breaks;
    // after a change of wording there, the ASSERT below stops the test.
    const std::string flag = R"("Description": "The fire burns higher and its light reaches further.",
      "UseParameterInDescription": false,
      "OneTimeEffect": true)";
    const auto at = text.find(flag);
    ASSERT_NE(at, std::string::npos);
    // The matched text ends in "true", so its last four characters are swapped for "false". The
    // stream in the next statement is a temporary, closed at the end of that statement, so the
    // file is complete before the boot.
    text.replace(at + flag.size() - 4, 4, "false");
    std::ofstream(config) << text;
    // Declared outside the block: the first game must be gone before the second opens the same
    // folder, and the path has to survive it.
    std::filesystem::path data;
    {
        auto game = TestGame::Boot(TestGame::Options{.contentDir = content});
        data = game->DataDir();
        EXPECT_TRUE(game->Logged("the Campfire kind is not marked one-time"));
        auto& tree = game->Model<CraftUpgradesModel>();
        // The id goes straight into the record without a purchase, so no effect has run and the
        // level is still 1. Quitting then writes the record for the next start.
        tree.SaveData->PurchasedUpgrades.push_back({"campfire_2"});
        game->Game().Quit();
    }
    auto again = TestGame::Boot(TestGame::Options{.contentDir = content, .dataDir = data});
    // Had the start applied the node again, the level would be 2.
    EXPECT_EQ(again->Model<MapFacilitiesModel>().GetFacilityLevel(eFacilityType::CampFire), 1) << "a bought campfire node is not run again";
    // The game is let go before the data and content folders it was started on are deleted.
    again.reset();
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace campfire
