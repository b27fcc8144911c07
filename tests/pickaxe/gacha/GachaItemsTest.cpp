#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "game/Game.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"

namespace campfire {
namespace {

using B = eGachaItemBenefit;
using R = eGachaItemRarity;
using T = eGachaItemType;

struct Gacha : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<testing::TestGame> game;
    void Boot() { game = setup.Boot(); }
    GachaItemsModel& Model() { return game->Model<GachaItemsModel>(); }
    engine::Random& Random() { return game->Game().Runtime().GetRandom(); }
};

// A fresh record: one empty slot per configured kind, in order, no items, sales revenues last.
TEST_F(Gacha, AFreshSaveHasOneEmptySlotPerKind) {
    Boot();
    const auto slots = Model().Slots();
    ASSERT_EQ(slots.size(), 4u);
    const T kinds[] = {T::Head, T::Shirt, T::Pants, T::Random};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->Type(), kinds[i]);
        EXPECT_FALSE(slots[i]->IsBusy());
        EXPECT_EQ(slots[i]->Item(), nullptr);
    }
    EXPECT_TRUE(Model().Items().empty());
    EXPECT_EQ(Model().SaveData->LastBenefitType, 0);
    for (int b = 0; b <= 6; ++b) EXPECT_EQ(Model().BenefitsEffects().Get(static_cast<B>(b)), 1.f);
}

// The upgrade preview over requirements 4, 6, 6, 8 for levels 2 to 5 (top level 10): 9 points
// give level 2 with 5 and 6 to go; 10 more give level 4 with 3 and 8 to go; taking the 10 away
// again gives level 2 with 5 and 6. Past the top level the overflow is kept.
TEST_F(Gacha, TheUpgradePreviewClimbsAndFallsThroughTheLevels) {
    Boot();
    GachaItem& item = *Model().AddNewItem("cap_1");
    ASSERT_EQ(item.MaxLevel(), 10);
    const float want[] = {0.f, 0.f, 4.f, 6.f, 6.f, 8.f};
    for (int l = 2; l <= 5; ++l) EXPECT_EQ(item.CalcUpgradePointsForLevel(l), want[l]) << l;
    EXPECT_EQ(item.CalcUpgradePointsForLevel(0), 0.f);
    int level = item.Level();
    float current = item.CurrentLevelPoints(), next = item.NextLevelPoints(), extra = -1.f;
    ASSERT_EQ(next, 4.f);
    struct Step {
        float points;
        bool up;
        bool changed;
        int level;
        float current, next;
    };
    for (const Step& s : {Step{9, true, true, 2, 5, 6}, Step{10, true, true, 4, 3, 8}, Step{10, false, true, 2, 5, 6}, Step{0.5f, true, false, 2, 5.5f, 6},
                          Step{0.5f, false, false, 2, 5, 6}}) {
        SCOPED_TRACE(s.points);
        const bool changed = s.up ? item.CalculateUIUpgradeLevel(s.points, level, current, next, extra)
                                  : item.CalculateUIDowngradeLevel(s.points, level, current, next);
        EXPECT_EQ(changed, s.changed);
        EXPECT_EQ(level, s.level);
        EXPECT_EQ(current, s.current);
        EXPECT_EQ(next, s.next);
    }
    EXPECT_EQ(extra, -1.f) << "written only at the top level";
    EXPECT_TRUE(item.CalculateUIUpgradeLevel(1000.f, level, current, next, extra));
    EXPECT_EQ(level, 10);
    EXPECT_EQ(current, 0.f);
    EXPECT_GT(extra, 0.f);
    EXPECT_FALSE(item.CalculateUIUpgradeLevel(5.f, level, current, next, extra)) << "at the top nothing moves";
    EXPECT_EQ(item.Level(), 1) << "a preview stores nothing";
}

// Merge points: the target rarity's entry, the truncated requirements of the levels reached and
// the points gathered, halves to even.
TEST_F(Gacha, MergePoints) {
    Boot();
    GachaItem& fresh = *Model().AddNewItem("cap_1");
    EXPECT_EQ(fresh.GetMergePoints(R::Common), 2);
    EXPECT_EQ(fresh.GetMergePoints(R::Rare), 1);
    GachaItem& grown = *Model().AddNewItem("cap_2");
    grown.Upgrade(2.5f, 3, grown.CalcUpgradePointsForLevel(4));
    EXPECT_EQ(grown.GetMergePoints(R::Common), 2 + 4 + 6 + 2);
    grown.Upgrade(3.5f, 3, grown.CalcUpgradePointsForLevel(4));
    EXPECT_EQ(grown.GetMergePoints(R::Common), 2 + 4 + 6 + 4);
}

// Ids are the smallest free ones, so an id freed by a merge is handed out next; the removed
// items' save entries go with them.
TEST_F(Gacha, FreedIdsAreReused) {
    Boot();
    std::vector<GachaItem*> items;
    for (int i = 0; i < 3; ++i) items.push_back(Model().AddNewItem("shirt_1"));
    EXPECT_EQ(items[0]->UniqueId(), 0);
    EXPECT_EQ(items[2]->UniqueId(), 2);
    int removed = 0;
    auto r = Model().OnItemsRemoved.Subscribe([&](const std::vector<GachaItem*>& list) { removed = static_cast<int>(list.size()); });
    Model().RemoveItems({items[1]});
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(Model().SaveData->Items.size(), 2u);
    EXPECT_EQ(Model().AddNewItem("jeans_1")->UniqueId(), 1);
    EXPECT_EQ(Model().AddNewItem("jeans_1")->UniqueId(), 3);
    EXPECT_EQ(items[2]->Id(), "shirt_1") << "the items still read their own entries";
    EXPECT_EQ(Model().GetItemByUniqueId(2), items[2]);
}

// Equipping over a worn piece: the old piece's benefits leave first, then the new one's come;
// the totals are told before the figures.
TEST_F(Gacha, EquippingOverAWornPieceTellsTheOldPiecesBenefitsFirst) {
    Boot();
    GachaItem& first = *Model().AddNewItem("hat_rare_1");
    GachaItem& second = *Model().AddNewItem("cap_1");
    std::vector<std::string> events;
    auto a = Model().OnAddBenefitEffect.Subscribe([&](B kind, bool added) {
        events.push_back(std::string(added ? "+" : "-") + std::string(EnumInfo<B>::NameOf(kind)));
    });
    auto b = Model().OnUpdateTotalProfitValue.Subscribe([&] { events.push_back("total"); });
    auto c = Model().OnEquipUpdated.Subscribe([&] { events.push_back("equip"); });
    Model().EquipItem(first);
    ASSERT_EQ(first.Benefits().size(), 2u);
    const std::string extra(EnumInfo<B>::NameOf(first.Benefits()[1].Type));
    EXPECT_EQ(events, (std::vector<std::string>{"+SalesRevenues", "+" + extra, "total", "equip"}));
    events.clear();
    Model().EquipItem(second);
    EXPECT_EQ(events, (std::vector<std::string>{"-SalesRevenues", "-" + extra, "+SalesRevenues", "total", "equip"}));
    EXPECT_FALSE(first.IsEquipped());
    EXPECT_TRUE(second.IsEquipped());
    EXPECT_FLOAT_EQ(Model().BenefitsEffects().SalesRevenues(), 1.02f) << "the cap's base 2 %";
    EXPECT_EQ(Model().Slots()[0]->Item(), &second);
}

// Upgrade raises OnLevelUp also when only points were added; an equipped piece's new base value
// reaches the totals by its difference, with no benefit event.
TEST_F(Gacha, AnUpgradeIsToldEvenWithoutANewLevelAndMovesTheTotals) {
    Boot();
    GachaItem& cap = *Model().AddNewItem("cap_1");
    Model().EquipItem(cap);
    int levelUps = 0, benefitEvents = 0, totals = 0;
    auto a = cap.OnLevelUp.Subscribe([&](GachaItem&) { ++levelUps; });
    auto b = Model().OnAddBenefitEffect.Subscribe([&](B, bool) { ++benefitEvents; });
    auto c = Model().OnUpdateTotalProfitValue.Subscribe([&] { ++totals; });
    cap.Upgrade(3.f, 1, cap.NextLevelPoints());
    EXPECT_EQ(levelUps, 1);
    EXPECT_FLOAT_EQ(Model().BenefitsEffects().SalesRevenues(), 1.02f);
    cap.Upgrade(0.f, 3, cap.CalcUpgradePointsForLevel(4));
    EXPECT_EQ(cap.OldBaseBenefitValue(), 2.f);
    EXPECT_EQ(cap.GetBaseBenefit()->Value, 4.f);
    EXPECT_FLOAT_EQ(Model().BenefitsEffects().SalesRevenues(), 1.04f);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(benefitEvents, 0);
    EXPECT_EQ(totals, 2);
}

// The extra kind remembered: a new Rare piece's first extra kind that is not the base kind; the
// next draw drops that kind from its pool when a draw of 0..100 comes out at 50 or more. Common
// pieces leave it alone.
TEST_F(Gacha, TheLastExtraKindIsAvoidedByTheNextDrawHalfTheTime) {
    Boot();
    Model().CreateRandomGachaItem(R::Common);
    EXPECT_EQ(Model().SaveData->LastBenefitType, 0);
    const int kinds = 7;
    int dropped = 0, kept = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        Model().SaveData->LastBenefitType = static_cast<int>(B::BoostEnemyLoot);
        // The same draws by hand: the 101-value draw, then the pick from what is left.
        Random().Seed(seed);
        const bool drop = Random().Range(0, 101) >= 50;
        const int index = Random().Range(0, drop ? kinds - 1 : kinds);
        const B want = static_cast<B>(index);  // the pool is in document order; the dropped kind is the last
        (drop ? dropped : kept) += 1;
        Random().Seed(seed);
        GachaItem* item = Model().AddNewItem("hat_rare_1");
        ASSERT_EQ(item->Benefits().size(), 2u);
        EXPECT_EQ(item->Benefits()[1].Type, want);
        EXPECT_EQ(Model().SaveData->Items.back().Benefits, std::vector<std::int32_t>{static_cast<int>(want)});
        const int last = want == B::SalesRevenues ? static_cast<int>(B::BoostEnemyLoot) : static_cast<int>(want);
        EXPECT_EQ(Model().SaveData->LastBenefitType, last) << "the first kind other than the base";
    }
    EXPECT_GT(dropped, 0);
    EXPECT_GT(kept, 0);
}

// Totals are summed as they are and clamped when read: a 150 % time benefit drives its total to
// 0, and taking it off gives 1 back, not 1.5.
TEST(GachaBenefits, TotalsAreClampedWhenRead) {
    struct Case {
        B kind;
        float value;
        float worn, off;
    };
    for (const Case& c : {Case{B::BoostCollectTime, 150.f, 0.f, 1.f}, Case{B::BoostRefineryTime, 10.f, 0.9f, 1.f},
                          Case{B::SalesRevenues, 20.f, 1.2f, 1.f}, Case{B::BoostEnemyLoot, 50.f, 1.5f, 1.f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        GachaItemsBenefitsEffects effects;
        effects.AddBenefitEffect(c.kind, c.value, true);
        EXPECT_FLOAT_EQ(effects.Get(c.kind), c.worn);
        effects.AddBenefitEffect(c.kind, c.value, false);
        EXPECT_FLOAT_EQ(effects.Get(c.kind), c.off);
    }
    GachaItemsBenefitsEffects effects;
    effects.AddSalesRevenues(30.f, false);
    EXPECT_EQ(effects.SalesRevenues(), 1.f) << "never below 1";
    effects.AddSalesRevenues(30.f, true);
    EXPECT_EQ(effects.SalesRevenues(), 1.f) << "back where it was";
}

// A stored busy slot wears its item at start, silently, with its benefits in the totals; a saved
// item of a kind the content no longer holds is said once and kept in the save, not shown.
TEST_F(Gacha, StoredGearIsWornAtStartAndAnUnknownKindStaysSaved) {
    testsupport::ExpectLog(R"(GACHA :: the saved item 7 is of a kind "gone_1")");
    setup.saves["GachaItemsModelSave"] =
        R"({"slots":[{"type":0,"busy":true,"item_id":1},{"type":1,"busy":true,"item_id":7}],"items":[)"
        R"({"uniq_id":1,"id":"hat_rare_1","lvl":3,"points":1.0,"benefits":[6],"new":false},)"
        R"({"uniq_id":7,"id":"gone_1","lvl":2,"points":0.0,"benefits":[],"new":true}],"last_benefit":6,"fresh":false})";
    Boot();
    ASSERT_EQ(Model().Items().size(), 1u);
    GachaItem& hat = *Model().Items()[0];
    EXPECT_TRUE(hat.IsEquipped());
    EXPECT_EQ(Model().Slots()[0]->Item(), &hat);
    EXPECT_EQ(Model().Slots()[1]->Item(), nullptr);
    EXPECT_EQ(Model().SaveData->Items.size(), 2u) << "the unknown piece stays saved";
    EXPECT_FLOAT_EQ(Model().BenefitsEffects().SalesRevenues(), 1.06f) << "the rare base at level 3";
    EXPECT_FLOAT_EQ(Model().BenefitsEffects().BoostEnemyLoot(), 1.2f) << "its saved extra kind";
    EXPECT_EQ(Model().GetFreeUniqueId(), 0);
    EXPECT_EQ(Model().Slots().size(), 4u) << "the missing kinds' slots are added";
}

// A pool too small for the extras a rarity draws stops drawing and says so.
TEST_F(Gacha, APoolTooSmallStopsAndSaysSo) {
    testsupport::ExpectLog("GACHA :: the benefit pool holds fewer kinds");
    setup.content["Json/GachaItemBenefits.json"] = R"([{"Type": "BoostEnemyLoot", "Common": 1, "Rare": 2, "Epic": 3}])";
    Boot();
    GachaItem& armor = *Model().AddNewItem("armor_epic_1");
    ASSERT_EQ(armor.Benefits().size(), 2u) << "the base and the one kind there was";
    EXPECT_EQ(armor.Benefits()[1].Type, B::BoostEnemyLoot);
    EXPECT_EQ(armor.Benefits()[1].Value, 3.f);
}

// Merge ingredients are the unequipped others of the type; their points decide the upgrade.
TEST_F(Gacha, AnUpgradeNeedsEnoughPointsInTheFreeOthersOfItsType) {
    Boot();
    GachaItem& hat = *Model().AddNewItem("hat_rare_1");
    EXPECT_FALSE(Model().CanUpgradeItem(hat)) << "no ingredients";
    GachaItem& cap = *Model().AddNewItem("cap_1");
    EXPECT_EQ(Model().GetAvailableInventoryItemsBySlotType(T::Head, &hat), std::vector<GachaItem*>{&cap});
    EXPECT_FALSE(Model().CanUpgradeItem(hat)) << "1 point of 6";
    for (int i = 0; i < 5; ++i) Model().AddNewItem("cap_2");
    EXPECT_TRUE(Model().CanUpgradeItem(hat));
    EXPECT_TRUE(Model().CanUpgradeAnyItemByType(T::Head));
    Model().EquipItem(cap);
    EXPECT_FALSE(Model().CanUpgradeItem(hat)) << "a worn piece is no ingredient";
    EXPECT_TRUE(Model().IsAnyNewItemOfType(T::Head));
    for (auto& item : Model().Items()) item->LookAtItem();
    EXPECT_FALSE(Model().IsAnyNewItem());
}

}  // namespace
}  // namespace campfire
