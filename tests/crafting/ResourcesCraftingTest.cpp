/*
 * Checks the crafting rules: what opens on a first start, when inputs are taken and given back,
 * how long a craft lasts and what time away yields. Apart from the first-start test, the fixture
 * tests empty the game's refinery record, put a second crafting model with its own recipes over it
 * and step that model by hand with ModelTick or ReplayOffline. The last two tests use the game's
 * own model, one through worn gear, the other through signals and running frames. Resource
 * balances belong to the booted game, so Stock sets an exact amount before a test counts it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/rewarded/IRewardedTimeSkips.h"
#include "crafting/resources/CraftSlotClearSigmal.h"
#include "crafting/resources/CraftSlotPurchaseSignal.h"
#include "crafting/resources/CraftSlotSetReceiptSigmal.h"
#include "crafting/resources/ResourcesCraftingModel.h"
#include "crafting/resources/SkipResourceCraftTimeSignal.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/world/EconomyGame.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using R = eResourceItem;
constexpr auto kRefined = eCraftingType::Refined;

// An order of 0, the default, marks a free recipe that a first start opens by itself; order 1
// leaves it locked, which the refusal cases below rely on.
CraftingReceiptJson Recipe(int id, float time, std::vector<CraftResourceData> input, CraftResourceData output, int order = 0) {
    CraftingReceiptJson r;
    r.RecieptID = id;
    r.UnlockOrder = order;
    r.ProcessingTime = time;
    r.Input = std::move(input);
    r.Output = output;
    return r;
}

// A refinery of two open slots and a locked one, and recipes made for each case; the game's
// own crafting model stays untouched (no frames are run while this one is used).
ResourcesCraftingModel::Balance Refinery(std::vector<CraftingReceiptJson> recipes) {
    ResourcesCraftingModel::Balance b;
    // Each entry holds the slot's number, whether it starts open, and its price. Slots 0 and 1 are
    // ready for use; slot 2 is there to be refused.
    b.Refinery.Slots = {{0, true, 0.0}, {1, true, 0.0}, {2, false, 1000.0}};
    b.RefineryReceipts = std::move(recipes);
    return b;
}

struct CraftingFixture : ::testing::Test {
    void SetUp() override { game = TestGame::Boot(); }
    // A model over an emptied refinery record.
    std::unique_ptr<ResourcesCraftingModel> Make(std::vector<CraftingReceiptJson> recipes) {
        // The new model keeps its state in the record that the game's own model holds. What the
        // game's first start wrote there has to go before the constructor runs, which then lays
        // the slots out again from the balance passed in. A test may call Make more than once, and
        // each call begins with an empty record.
        auto& facility = game->Model<ResourcesCraftingModel>().SaveData->Refinery;
        facility.CraftSlots.clear();
        facility.Receipts.clear();
        return std::make_unique<ResourcesCraftingModel>(game->Game().Runtime().Injection(), Refinery(std::move(recipes)));
    }
    ResourcesModel& Resources() { return game->Model<ResourcesModel>(); }
    // Sets the amount instead of adding to it: the whole balance is taken first, so Stock(R::Wood,
    // 5) leaves exactly 5 whatever was there before, and an amount of 0 empties the resource.
    void Stock(R r, double amount) {
        Resources().TakeResource(r, Resources().ResourceAmount(r));
        Resources().AddResource(r, amount);
    }
    std::unique_ptr<TestGame> game;
};

TEST_F(CraftingFixture, AFirstStartOpensTheConfiguredSlotsAndTheFreeRecipesAndTheirOutputs) {
    auto& shipped = game->Model<ResourcesCraftingModel>();
    // The facility itself is still locked on a first start although its first slot and its free
    // recipes are already open; the two states are kept apart.
    EXPECT_FALSE(shipped.IsUnlocked(kRefined));
    EXPECT_FALSE(shipped.IsUnlocked(eCraftingType::Items));
    ASSERT_FALSE(shipped.RefinerySlots().empty());
    EXPECT_TRUE(shipped.RefinerySlots().front().IsUnlocked());
    for (const auto& r : shipped.RefineryReceipts()) EXPECT_EQ(r.IsUnlocked(), r.OrderIndex() == 0) << r.ID();
    EXPECT_TRUE(Resources().IsResourceUnlocked(R::WoodPlank)) << "the free recipe's output";
    EXPECT_EQ(shipped.GetRecipeIdByResourceType(R::Wood, kRefined), 0);
    // The cast makes a facility value for which the model has no slots. The lookup has to answer
    // with an empty list and not fail.
    EXPECT_EQ(shipped.GetSlotsFor(static_cast<eCraftingType>(7)).size(), 0u);
}

TEST_F(CraftingFixture, InputsAreTakenOnlyAsAWholeSetAndAShortSlotRetriesEveryThirdOfASecond) {
    // One craft needs 5 wood and 2 stone. With 5 and 1 in stock the wood alone would do, so a
    // model that took its inputs one by one would give itself away by a lower wood count.
    auto owned = Make({Recipe(1, 4.f, {{R::Wood, 5}, {R::Stone, 2}}, {R::WoodPlank, 1})});
    auto& model = *owned;
    Stock(R::Wood, 5);
    Stock(R::Stone, 1);
    ASSERT_TRUE(model.SetReceiptToSlot(kRefined, 0, 1));
    model.ModelTick(0.1f);
    EXPECT_EQ(Resources().ResourceAmount(R::Wood), 5.0) << "nothing taken of a short set";
    // A waiting slot uses its time left for the retry delay, and a failed attempt sets it to 0.33
    // s. The next tick leaves 0.33 - 0.2 = 0.13 s and the one after it uses that up. The new
    // attempt comes only on the tick that follows, so the stone added meanwhile is not noticed any
    // sooner.
    EXPECT_FLOAT_EQ(model.GetSlot(kRefined, 0)->CraftTimeLeft(), 0.33f);
    EXPECT_TRUE(model.HasActiveRecipesWithoutResources(kRefined));
    Stock(R::Stone, 2);
    model.ModelTick(0.2f);
    EXPECT_FALSE(model.GetSlot(kRefined, 0)->IsCraftInProgress()) << "still in the retry delay";
    model.ModelTick(0.2f);
    EXPECT_FALSE(model.GetSlot(kRefined, 0)->IsCraftInProgress()) << "the delay ran out on this tick";
    model.ModelTick(0.1f);
    EXPECT_TRUE(model.GetSlot(kRefined, 0)->IsCraftInProgress());
    EXPECT_EQ(Resources().ResourceAmount(R::Wood), 0.0);
    EXPECT_EQ(Resources().ResourceAmount(R::Stone), 0.0);
}

TEST_F(CraftingFixture, LuckOfAHundredDoublesEveryCraftAndNoLuckNever) {
    // The recipe lasts 1 s, so 10 s away make 10 crafts, and the 20 wood covers them. Luck is a
    // percentage: at 100 each craft gives 2 planks, 20 in all, and at 0 it gives 1, so 10 in all.
    // Both ends leave nothing to chance, which allows an exact comparison.
    for (const auto& [luck, perCraft] : {std::pair{100.f, 2.0}, std::pair{0.f, 1.0}}) {
        auto owned = Make({Recipe(1, 1.f, {{R::Wood, 1}}, {R::WoodPlank, 1})});
        auto& model = *owned;
        model.CraftUpgradeEffects().RefineLuck = luck;
        Stock(R::Wood, 20);
        Stock(R::WoodPlank, 0);
        ASSERT_TRUE(model.SetReceiptToSlot(kRefined, 0, 1));
        model.ReplayOffline(10.0);
        EXPECT_EQ(Resources().ResourceAmount(R::WoodPlank), 10 * perCraft) << luck;
    }
}

TEST_F(CraftingFixture, TenSecondsAwayOnAFourSecondRecipeGiveTwoOutputsAndTwoSecondsLeft) {
    auto owned = Make({Recipe(1, 4.f, {{R::Wood, 1}}, {R::WoodPlank, 1})});
    auto& model = *owned;
    Stock(R::Wood, 10);
    Stock(R::WoodPlank, 0);
    ASSERT_TRUE(model.SetReceiptToSlot(kRefined, 0, 1));
    int events = 0;
    auto heardSomethingCrafted = model.OnSomethingCrafted.Subscribe([&](eCraftingType, int) { ++events; });
    // The replay counts whole seconds, so 10.9 becomes 10. Two crafts use 4 + 4 = 8 s, and the
    // third is 2 s in with 2 s to go. If the fraction counted, 1.1 s would be left.
    model.ReplayOffline(10.9);
    EXPECT_EQ(Resources().ResourceAmount(R::WoodPlank), 2.0);
    EXPECT_TRUE(model.GetSlot(kRefined, 0)->IsCraftInProgress());
    EXPECT_FLOAT_EQ(model.GetSlot(kRefined, 0)->CraftTimeLeft(), 2.f);
    EXPECT_EQ(events, 0) << "the catch-up raises no events";
}

TEST_F(CraftingFixture, SettingARecipeChecksTheSlotAndTheRecipeAndAReplacedCraftGivesItsInputsBack) {
    // Recipe 2 has order 1, so it exists but is locked, unlike recipe 9, which is in no list. Both
    // slot cases use the open recipe 1 and both recipe cases the open slot 0, so each refusal has
    // a single cause.
    auto owned = Make({Recipe(1, 4.f, {{R::Wood, 3}}, {R::WoodPlank, 1}), Recipe(2, 4.f, {{R::Stone, 1}}, {R::Cement, 1}, 1)});
    auto& model = *owned;
    int events = 0;
    auto heardSlotHasNewReceipt = model.OnSlotHasNewReceipt.Subscribe([&](eCraftingType, int) { ++events; });
    struct Case {
        int slot, recipe;
        const char* why;
    };
    for (const auto& c : {Case{2, 1, "a locked slot"}, Case{0, 2, "a locked recipe"}, Case{0, 9, "an unknown recipe"}, Case{5, 1, "an unknown slot"}}) {
        EXPECT_FALSE(model.SetReceiptToSlot(kRefined, c.slot, c.recipe)) << c.why;
        EXPECT_EQ(events, 0) << c.why;
    }
    // A refused call must not have written anything into the slot.
    EXPECT_FALSE(model.GetSlot(kRefined, 0)->IsReceiptSet());

    Stock(R::Wood, 3);
    ASSERT_TRUE(model.SetReceiptToSlot(kRefined, 0, 1));
    model.ModelTick(0.1f);
    ASSERT_TRUE(model.GetSlot(kRefined, 0)->IsCraftInProgress());
    EXPECT_EQ(Resources().ResourceAmount(R::Wood), 0.0);
    // The refund is a call of its own, made while the slot still holds the recipe whose inputs it
    // returns. Setting the id -1 afterwards empties the slot, so -1 is accepted where the unknown
    // id 9 was refused.
    model.TryRefundResource(kRefined, 0);
    EXPECT_EQ(Resources().ResourceAmount(R::Wood), 3.0) << "the inputs come back";
    EXPECT_TRUE(model.SetReceiptToSlot(kRefined, 0, -1));
    EXPECT_FALSE(model.GetSlot(kRefined, 0)->IsReceiptSet());
}

TEST_F(CraftingFixture, ARecipeThatLeftTheConfigurationEmptiesItsSlotWithoutAnOutput) {
    auto owned = Make({Recipe(1, 4.f, {{R::Wood, 1}}, {R::WoodPlank, 1})});
    auto& model = *owned;
    // The model from Make works on this same record, so writing here puts its slots into the
    // wanted state. The constructor has already laid out the configured slots, which is why
    // indexes 0 and 1 exist.
    auto& facility = game->Model<ResourcesCraftingModel>().SaveData->Refinery;
    facility.CraftSlots[0].HasReceiptsInUse = true;
    facility.CraftSlots[0].ReceiptdInfo = {42, true, 4.f, 0.5f};  // crafting a recipe no longer there
    facility.CraftSlots[1].HasReceiptsInUse = true;
    facility.CraftSlots[1].ReceiptdInfo = {43, false, 0.f, 0.f};  // waiting for one
    std::vector<int> crafted;
    auto heardSomethingCrafted = model.OnSomethingCrafted.Subscribe([&](eCraftingType, int id) { crafted.push_back(id); });
    Stock(R::WoodPlank, 0);
    // One tick clears both slots. Only the craft that was under way is reported, with -1 in place
    // of the 42 that can no longer be looked up; the waiting slot is emptied in silence, and no
    // plank is paid out.
    model.ModelTick(1.f);
    EXPECT_EQ(crafted, std::vector<int>{-1});
    EXPECT_FALSE(model.GetSlot(kRefined, 0)->IsReceiptSet());
    EXPECT_FALSE(model.GetSlot(kRefined, 1)->IsReceiptSet());
    EXPECT_EQ(Resources().ResourceAmount(R::WoodPlank), 0.0);
}

TEST_F(CraftingFixture, CraftTimeAddsTheBoostsAsFractionsAndNeverReachesZero) {
    auto owned = Make({Recipe(1, 60.f, {}, {R::Wood, 1}), Recipe(2, -5.f, {}, {R::Wood, 1})});
    auto& model = *owned;
    // A factor below 1 counts by the share it takes off, added to a speed of 1: 0.8 gives 1 + 0.2
    // = 1.2, and 60 / 1.2 = 50 s. Multiplying the time by the factor would give 48 s.
    model.CraftUpgradeEffects().RefinerySpeedBoost = 0.8f;
    EXPECT_FLOAT_EQ(model.GetReceipt(kRefined, 1)->TimeToCraft(), 50.f);
    // The -5 s is raised to the floor of 0.1 s and logged, so a wrong entry in the configuration
    // cannot bring a zero or negative duration into a craft.
    EXPECT_FLOAT_EQ(model.GetReceipt(kRefined, 2)->TimeToCraft(), 0.1f) << "a negative time takes the shortest";
    EXPECT_TRUE(game->Logged("negative craft time"));
}

// The gear's factors reach the shipped recipes through the binding the game makes: a worn piece
// whose one extra benefit is a facility's time adds its share of speed to that facility only.
TEST(CraftingGear, TheEquippedGearsCraftTimeFactorsReachItsOwnFacilitysRecipes) {
    // Each facility gets a game of its own: the content has to be in place before Boot, and gear
    // worn in one pass must not carry over into the next.
    for (const bool workshop : {false, true}) {
        SCOPED_TRACE(workshop ? "workshop" : "refinery");
        economy_testing::EconomyGame setup;
        // Rare gear draws its one extra benefit from a pool of this kind only, on a 0 % base.
        setup.content["Json/GachaItemBenefits.json"] = std::string(R"([{"Type": ")") +
                                                       (workshop ? "BoostWorkshopTime" : "BoostRefineryTime") +
                                                       R"(", "Common": 0, "Rare": 50, "Epic": 0}])";
        // Common gear has one benefit and Rare two, and the second is drawn from the pool above.
        // With A and B at 0 the base benefit adds nothing, which leaves the 50 of the Rare entry
        // as the only change to measure.
        setup.content["Json/GachaItemRarities.json"] =
            R"([{"Rarity": "Common", "MaxLevel": 5, "BenefitsCount": 1, "BaseBenefitFormula": {"FormulaType": "BaseGachaBenefit", "A": 0, "B": 0}},)"
            R"({"Rarity": "Rare", "MaxLevel": 5, "BenefitsCount": 2, "BaseBenefitFormula": {"FormulaType": "BaseGachaBenefit", "A": 0, "B": 0}}])";
        auto game = setup.Boot();
        auto& shipped = game->Model<ResourcesCraftingModel>();
        ASSERT_FALSE(shipped.RefineryReceipts().empty());
        ASSERT_FALSE(shipped.WorkbenchReceipts().empty());
        const auto& plank = shipped.RefineryReceipts().front();
        const auto& item = shipped.WorkbenchReceipts().front();
        // Measured before the hat is worn, so that boosts already at work are part of the starting
        // point. plank and item are references, and a later TimeToCraft call on them gives the new
        // time.
        const float plankBefore = plank.TimeToCraft(), itemBefore = item.TimeToCraft();
        auto& gear = game->Model<GachaItemsModel>();
        GachaItem* hat = gear.AddNewItem("hat_rare_1");
        ASSERT_NE(hat, nullptr);
        gear.EquipItem(*hat);
        const auto& boosted = workshop ? item : plank;
        const auto& other = workshop ? plank : item;
        const float boostedBefore = workshop ? itemBefore : plankBefore, otherBefore = workshop ? plankBefore : itemBefore;
        // Boosts add up as speed, not as time. The original time divided by the earlier one is the
        // speed already reached, and the gear's 50 % adds 0.5 to it: a 60 s recipe without earlier
        // boosts goes from speed 1 to 1.5 and takes 40 s.
        EXPECT_FLOAT_EQ(boosted.TimeToCraft(), boosted.OriginalTimeToCraft() / (boosted.OriginalTimeToCraft() / boostedBefore + 0.5f));
        EXPECT_FLOAT_EQ(other.TimeToCraft(), otherBefore);
    }
}

// The shipped game: buying a slot, setting a recipe, skipping with tokens, and the record on
// disk after the inputs were taken.
TEST(CraftingCommands, ASlotCostsItsDiscountedPriceAndASkipItsTokens) {
    auto game = TestGame::Boot();
    auto& crafting = game->Model<ResourcesCraftingModel>();
    auto& storage = game->Model<StorageModel>();
    auto& resources = game->Model<ResourcesModel>();
    const auto& slots = crafting.RefinerySlots();
    ASSERT_GE(slots.size(), 2u);
    ASSERT_FALSE(slots[1].IsUnlocked());
    crafting.CraftUpgradeEffects().RefineryCostDiscount = 0.85f;
    const double price = slots[1].UnlockPrice();
    // 500 coins at a factor of 0.85 are 425; adding 0.5 before the floor rounds to the nearest
    // whole coin.
    EXPECT_EQ(price, std::floor(500 * 0.85 + 0.5));
    storage.Add(eStorageItem::Soft, price);
    const double coins = storage.Count(eStorageItem::Soft);
    game->Signal<CraftSlotPurchaseSignal>(CraftSlotPurchaseData{kRefined, 1});
    // This second request finds the slot already open and has to leave the coins alone.
    game->Signal<CraftSlotPurchaseSignal>(CraftSlotPurchaseData{kRefined, 1});
    EXPECT_TRUE(crafting.IsSlotUnlocked(kRefined, 1));
    EXPECT_EQ(storage.Count(eStorageItem::Soft), coins - price) << "paid once";

    const auto* plank = crafting.GetRecipeInfo(R::WoodPlank, kRefined);
    ASSERT_TRUE(plank);
    resources.AddResource(R::Wood, 30);
    const double wood = resources.ResourceAmount(R::Wood);
    // The signal only places the recipe. Inputs are taken once the game advances, so until then
    // the slot is waiting, which is the state the skip check below needs.
    game->Signal<CraftSlotSetReceiptSigmal>(CraftSlotSetData{kRefined, 0, plank->ID()});
    // Tokens in hand: a slot with no craft under way yet takes none and is not hurried.
    storage.Add(eStorageItem::SpeedUpToken, 50);
    ASSERT_FALSE(crafting.GetSlot(kRefined, 0)->IsCraftInProgress());
    game->Signal<SkipResourceCraftTimeSignal>(*crafting.GetSlot(kRefined, 0));
    EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), 50.0) << "a waiting slot costs nothing";
    game->Advance(0.1);
    ASSERT_TRUE(crafting.GetSlot(kRefined, 0)->IsCraftInProgress());
    // If the skip sent to the waiting slot had been remembered, the craft would begin with its
    // time already cut.
    EXPECT_GT(crafting.GetSlot(kRefined, 0)->CraftTimeLeft(), crafting.GetSlot(kRefined, 0)->CraftTotalTime() * 0.5f) << "its first craft runs its whole time";
    EXPECT_EQ(resources.ResourceAmount(R::Wood), wood - plank->Input()[0].Count);
    // Brings the token balance back to 0, so that a count of 0 after the paid skip means exactly
    // the quoted price was spent.
    storage.Take(eStorageItem::SpeedUpToken, 50);
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("ResourcesCraftingModelSave").Contains(R"("CraftInProgress":true)"))
        << "the taken inputs are on disk with the craft";

    // The price depends on the time left, so it is asked for right before the skip. A frame in
    // between would shorten the craft and could change the price.
    const int tokens = game->Model<IRewardedTimeSkips>().GetRequiredTokensForSkipTime(crafting.GetSlot(kRefined, 0)->CraftTimeLeft());
    storage.Add(eStorageItem::SpeedUpToken, tokens);
    const double planks = resources.ResourceAmount(R::WoodPlank);
    game->Signal<SkipResourceCraftTimeSignal>(*crafting.GetSlot(kRefined, 0));
    EXPECT_EQ(storage.Count(eStorageItem::SpeedUpToken), 0.0);
    game->Advance(1.0 / 30);
    EXPECT_EQ(resources.ResourceAmount(R::WoodPlank), planks + 1);

    // A refused recipe change gives nothing back: the craft under way keeps its inputs.
    game->Advance(1.0 / 30);
    // The slot keeps its recipe after a finished craft and takes the inputs for the next one by
    // itself, so woodNow is the count with one set already spent.
    ASSERT_TRUE(crafting.GetSlot(kRefined, 0)->IsCraftInProgress());
    const double woodNow = resources.ResourceAmount(R::Wood);
    const auto* locked = &crafting.RefineryReceipts().back();
    ASSERT_FALSE(locked->IsUnlocked());
    // The chosen recipe is locked, so the change is refused. A refund made before that check would
    // leave a running craft that had cost nothing.
    game->Signal<CraftSlotSetReceiptSigmal>(CraftSlotSetData{kRefined, 0, locked->ID()});
    EXPECT_EQ(resources.ResourceAmount(R::Wood), woodNow);
    EXPECT_EQ(crafting.GetSlot(kRefined, 0)->ReceiptID(), plank->ID());
    // This signal covers both the refund and the emptying, which the model also offers as separate
    // calls.
    game->Signal<CraftSlotClearSigmal>(CraftSlotClearData{kRefined, 0});
    EXPECT_FALSE(crafting.GetSlot(kRefined, 0)->IsReceiptSet());
    EXPECT_EQ(resources.ResourceAmount(R::Wood), woodNow + plank->Input()[0].Count) << "clearing gives the inputs back";
}

}  // namespace
}  // namespace campfire
