/*
 * Checks the stock, prices, survivor slots and loading of ResourcesModel and its resource objects.
 * Most cases boot a game through EconomyGame and act on the model or on a resource fetched from
 * it; the unit price case builds bare Resource objects instead, so that it can choose the boosts
 * itself. Content and saves have to be set on the setup object before Boot. The tables of steps or
 * cases reuse one model, so what an earlier row leaves in stock matters unless the loop clears it.
 */
#include "world/resources/ResourcesModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/world/EconomyGame.h"
#include "world/resources/ISalesRevenuesEffects.h"

namespace campfire {
namespace {

using economy_testing::EconomyGame;

TEST(ResourcesModel, AFreshSaveListsEveryConfiguredResourceLockedUnlessItsAssetsSayOtherwise) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& model = game->Model<ResourcesModel>();
    EXPECT_EQ(model.RawResources().size(), 5u);
    EXPECT_EQ(model.RefinedResources().size(), 8u);
    EXPECT_EQ(model.ItemResources().size(), 12u);
    // The three lists hold 5 + 8 + 12 = 25 resources, so types 1 to 25 cover them all.
    for (int i = 1; i <= 25; ++i) {
        const auto type = static_cast<eResourceItem>(i);
        ASSERT_NE(model.GetResource(type), nullptr) << i;
        EXPECT_EQ(model.ResourceAmount(type), 0) << i;
        // Wood, and the outputs of the recipes that are free from the start.
        const bool open = type == eResourceItem::Wood || type == eResourceItem::WoodPlank || type == eResourceItem::Torch;
        EXPECT_EQ(model.IsResourceUnlocked(type), open) << i;
        EXPECT_GT(model.GetResource(type)->SellPrice(), 0) << i;
    }
    EXPECT_EQ(model.GetResource(eResourceItem::IronOre)->ResourceName(), "Iron ore");
    EXPECT_EQ(model.GetResourceSubtype(eResourceItem::Cement), eResourceSubtype::Refined);
    EXPECT_EQ(model.GetResourceSubtype(eResourceItem::Spear), eResourceSubtype::Item);
}

TEST(ResourcesModel, AddingRoundsTakingFloorsAtZeroAndBadCountsChangeNothing) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& model = game->Model<ResourcesModel>();
    std::vector<std::string> events;
    auto heardAddResource = model.OnAddResource.Subscribe([&](eResourceItem, double count, bool refund) {
        events.push_back("add " + std::to_string(count) + (refund ? " refund" : ""));
    });
    auto heardSpendResource = model.OnSpendResource.Subscribe([&](eResourceItem, double count) { events.push_back("spend " + std::to_string(count)); });

    // The steps run on one stock of Stone, so their order matters: 0, 3, 3, 2, then 0 to the end.
    // Events carry the count that was asked for, not the change made: taking 10 from a stock of 2
    // still reports 10.
    struct Step {
        const char* what;
        bool add;
        double count;
        double stockAfter;
        const char* event;  // null: no event
    } const steps[] = {
        {"2.5 rounds up", true, 2.5, 3, "add 2.500000"},
        {"0.4 rounds to nothing but is reported unrounded", true, 0.4, 3, "add 0.400000"},
        {"take part", false, 1, 2, "spend 1.000000"},
        {"take more than stored", false, 10, 0, "spend 10.000000"},
        {"negative add", true, -5, 0, nullptr},
        {"negative take would add", false, -5, 0, nullptr},
        {"not a number", true, std::nan(""), 0, nullptr},
    };
    for (const auto& s : steps) {
        events.clear();
        // A new capture for each step keeps the count of one warning below from including those of
        // earlier steps.
        testsupport::LogCapture log;
        if (s.add) model.AddResource(eResourceItem::Stone, s.count, false);
        else model.TakeResource(eResourceItem::Stone, s.count);
        EXPECT_EQ(model.ResourceAmount(eResourceItem::Stone), s.stockAfter) << s.what;
        if (s.event) {
            EXPECT_EQ(events, std::vector<std::string>{s.event}) << s.what;
        } else {
            EXPECT_TRUE(events.empty()) << s.what;
            EXPECT_EQ(log.Count(engine::log::Level::Warning, "Stone"), 1) << s.what;
        }
    }
    // Even an addition that rounds to nothing unlocks the resource.
    EXPECT_TRUE(model.IsResourceUnlocked(eResourceItem::Stone));
    // Undefined has no resource behind it: adding to it must be harmless, and even taking 0 of it
    // is refused.
    model.AddResource(eResourceItem::Undefined, 5, false);
    EXPECT_FALSE(model.CanTakeResource(eResourceItem::Undefined, 0));
    // The stock is 0 here, so this leaves exactly 4, the limit that the two checks below sit on
    // and just above.
    model.AddResource(eResourceItem::Stone, 4, true);
    EXPECT_EQ(events.back(), "add 4.000000 refund");
    EXPECT_TRUE(model.CanTakeResource(eResourceItem::Stone, 4));
    EXPECT_FALSE(model.CanTakeResource(eResourceItem::Stone, 4.5));
}

TEST(ResourcesModel, SaleAmountsAndIncomeFollowTheSliderWithAOneUnitMinimum) {
    EconomyGame setup;
    auto game = setup.Boot();
    auto& model = game->Model<ResourcesModel>();
    Resource& ore = *model.GetResource(eResourceItem::IronOre);
    const int price = ore.GetSellPrice();
    // With a price of 1, income would equal units and the income check below could not tell them
    // apart.
    ASSERT_GT(price, 1);
    ASSERT_EQ(price, ore.SellPrice());  // the boosts at their neutral values
    // Units are the stock times the slider, rounded: 5 at 0.5 is 2.5 and sells 3, and 200 at 0.25
    // sells 50. The minimum of one needs a whole unit in stock, so 0.6 at full slider sells
    // nothing.
    struct Case {
        double stock;
        float percent;
        double units;
    } const cases[] = {{0.6, 1.0f, 0}, {5, 0.1f, 1}, {5, 0.5f, 3}, {5, 1.0f, 5}, {200, 0.25f, 50}};
    for (const auto& c : cases) {
        // Taking far more than is stored empties the stock, because it stops at zero; each case
        // then starts from exactly its own amount.
        model.TakeResource(eResourceItem::IronOre, 1e9);
        // Goes to the resource itself, since the model's AddResource would round 0.6 up to 1 and
        // the case below one unit would be lost.
        ore.AddResource(c.stock);  // unrounded, as crafting outputs may be
        EXPECT_EQ(ore.GetResourceByPercent(c.percent), c.units) << c.stock << " at " << c.percent;
        EXPECT_EQ(ore.GetSalesIncome(c.percent), c.units * price) << c.stock << " at " << c.percent;
    }
}

TEST(ResourcesModel, UnitPricesAddTheBoostsExcessAndRoundHalvesToEven) {
    struct Gear : ISalesRevenuesEffects {
        float value = 1;
        float SalesRevenues() const override { return value; }
    } gear;
    StorageCraftUpgradeEffects craft;
    auto make = [&](eResourceSubtype subtype, int price) {
        auto save = std::make_shared<ResourceSave>();
        save->Subtype = subtype;
        ResourcesJson config;
        config.ResourceSubtype = subtype;
        config.SellPrice = price;
        return Resource(save, config, {}, craft, &gear);
    };
    // Boosts add up rather than multiply: Refined at 10 with 1.5 and 1.2 gives 10 * (1 + 0.5 +
    // 0.2) = 17, not 18. Raw ignores the craft boost, so 10 with 1.25 is 12.5. Halves go to the
    // even number: 12.5 becomes 12, and 2 * 6.75 = 13.5 becomes 14.
    struct Case {
        eResourceSubtype subtype;
        int price;
        float craftBoost, gearBoost;
        int expected;
    } const cases[] = {
        {eResourceSubtype::Raw, 10, 1, 1, 10},       {eResourceSubtype::Refined, 10, 1, 1, 10},
        {eResourceSubtype::Item, 10, 1, 1, 10},      {eResourceSubtype::Refined, 10, 1.5f, 1.2f, 17},
        {eResourceSubtype::Raw, 10, 1.5f, 1.25f, 12}, {eResourceSubtype::Raw, 10, 1, 1.25f, 12},
        {eResourceSubtype::Raw, 2, 1, 6.75f, 14},   {eResourceSubtype::Item, 5, 2.0f, 1.5f, 12},
    };
    for (const auto& c : cases) {
        // Starts over from neutral boosts; as they can't be lowered, the 1.5 of one case would
        // otherwise carry into the next.
        craft = StorageCraftUpgradeEffects{};
        craft.RaiseRefinedItemsValueBoost(c.craftBoost);
        craft.RaiseCompoundItemsValueBoost(c.craftBoost);
        craft.RaiseRefinedItemsValueBoost(0.5f);  // boosts only grow
        gear.value = c.gearBoost;
        EXPECT_EQ(make(c.subtype, c.price).GetSellPrice(), c.expected)
            << static_cast<int>(c.subtype) << " " << c.craftBoost << " " << c.gearBoost;
    }
}

TEST(ResourcesModel, ARawResourceTakesFourSurvivorsInOrder) {
    EconomyGame setup;
    auto game = setup.Boot();
    RawResource& wood = *game->Model<ResourcesModel>().GetRawResource(eResourceItem::Wood);
    for (int id : {7, 8, 9}) wood.AssignSurvivor(id);
    // Inserting at index 0 shifts 7, 8 and 9 back instead of replacing one, which fills the fourth
    // and last place.
    wood.AssingSurvivorAtIndex(6, 0);
    EXPECT_EQ(wood.AssignedSurvivors(), (std::vector<std::int32_t>{6, 7, 8, 9}));
    EXPECT_FALSE(wood.HasFreePlaceToAssignSurvivor());
    wood.UnassignSurvivor(8);
    // Removal closes the gap, so survivor 9 moves from index 3 to 2; an index is not a lasting
    // handle on a survivor.
    EXPECT_EQ(wood.GetIndexOfSurvivor(9), 2);
    EXPECT_EQ(wood.GetIndexOfSurvivor(8), -1);
    EXPECT_TRUE(wood.HasFreePlaceToAssignSurvivor());
}

TEST(ResourcesModel, BadDocumentsAreLoggedAndRepairedWithoutLosingStock) {
    EconomyGame setup;
    setup.content["Json/Resources.json"] = R"([
        {"ResourceSubtype": "Raw", "ResourceType": "Wood", "SellPrice": 1},
        {"ResourceSubtype": "Raw", "ResourceType": "Unobtainium", "SellPrice": 500},
        {"ResourceSubtype": "Refined", "ResourceType": "WoodPlank", "SellPrice": 6}])";
    // Three kinds of damage in one record: a null entry, a negative amount of Wood, and Stone,
    // which the config above leaves out.
    setup.saves["ResourcesModelSave"] =
        R"({"raw_res":[null,{"assign":[3],"type":1,"stype":0,"amt":-4.0,"unlock":true},)"
        R"({"assign":[],"type":2,"stype":0,"amt":12.0,"unlock":true}],"ref_res":[],"item_res":[],"fresh":false})";
    // Survivor 3 works at the wood by its own record too.
    setup.saves["SurvivorsModelSave"] =
        R"({"survivors":[{"Id":3,"State":2,"Level":1,"CurrentExperience":0,"IsAssigned":true,"AssignedResource":1,"Abilities":[]}],)"
        R"("campfire":1,"fresh":false})";
    auto game = setup.Boot();
    ASSERT_TRUE(game->StartSequenceFinished());
    EXPECT_TRUE(game->Logged("Unobtainium"));
    EXPECT_TRUE(game->Logged("name no known resource"));
    EXPECT_TRUE(game->Logged("stored amount of Wood was unusable"));
    auto& model = game->Model<ResourcesModel>();
    EXPECT_EQ(model.ResourceAmount(eResourceItem::Wood), 0);
    // Stone is no longer configured, but what the player has stays.
    EXPECT_EQ(model.ResourceAmount(eResourceItem::Stone), 12);
    // Repairing the amount resets only the stock; the survivor assigned in the same entry is kept.
    EXPECT_EQ(model.GetRawResource(eResourceItem::Wood)->AssignedSurvivors(), std::vector<std::int32_t>{3});
    // The saved refined list is empty, so this resource can only come from the config.
    ASSERT_NE(model.GetRefinedResource(eResourceItem::WoodPlank), nullptr);
    // Wood and the unconfigured Stone remain; the null entry and the unknown name add nothing.
    EXPECT_EQ(model.RawResources().size(), 2u);
}

}  // namespace
}  // namespace campfire
