#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "base/constants/PickaxeItems.h"
#include "engine/random/Random.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using S = eUnitStats;
using R = ePickaxeRarity;
using T = ePickaxeItemType;

float StatOf(const PickaxePlayerEquip& piece, S stat) {
    for (const auto& s : piece.ItemStats)
        if (s.Stat == static_cast<int>(stat)) return s.Value;
    return -1.f;
}

// A roll over hand-made tuning: one rarity, one slot, one special stat, one level offset, and
// randomisers pinned to one value each.
struct LootRolls : ::testing::Test {
    GenerationInfo g;
    PickaxeLootGenerator::Inputs in;
    std::map<R, std::map<S, float>> bases{{R::Common, {{S::Health, 100.f}, {S::Damage, 20.f}, {S::CritChance, 5.f}}}};
    engine::Random random{11};

    LootRolls() {
        g.DropType = {{T::Shirt, 1.f}};
        g.SpecialStat = {{S::CritChance, 1.f}};
        g.DropLevel = {{0, 1.f}};
        g.StatMultipliers = {{S::Health, 10.f}, {S::Damage, 2.f}};
        g.StatRandomization = {{S::Health, 0.1, 0.1}, {S::Damage, -0.05, -0.05}, {S::CritChance, 0.2345, 0.2345}};
        g.Build();
        in.Generation = &g;
        in.LootIndex = 10;
        in.PlayerLevel = 3;
        in.PlayerMaxLevel = 10;
        in.RarityChances = {{R::Common, 1.f}};
        in.BaseStats = [this](R r) {
            std::map<S, float> s{{S::Health, 0.f}, {S::Damage, 0.f}};
            for (const auto& [k, v] : bases[r]) s[k] = v;
            return s;
        };
    }
    PickaxePlayerEquip Roll() { return PickaxeLootGenerator::Generate(random, in); }
};

// Grown by level, randomised per stat: 120 x 1.1 = 132; 24 x 0.95 = 22.8 -> 23; a special of
// 5 x 1.2345 = 6.1725 cut to 6.172. Pinned to (0, 0), the stats are the grown base exactly.
TEST_F(LootRolls, StatsGrowWithLevelAndAreRandomisedPerStat) {
    const PickaxePlayerEquip piece = Roll();
    EXPECT_EQ(piece.Level, 3);
    EXPECT_EQ(piece.SlotType, T::Shirt);
    EXPECT_EQ(exGetPickaxeItemType(piece.Item), T::Shirt);
    EXPECT_EQ(piece.ItemRarity, static_cast<int>(R::Common));
    ASSERT_EQ(piece.ItemStats.size(), 3u);
    EXPECT_EQ(piece.ItemStats[0].Stat, static_cast<int>(S::Health)) << "health, damage, then the special";
    EXPECT_EQ(piece.ItemStats[1].Stat, static_cast<int>(S::Damage));
    EXPECT_EQ(StatOf(piece, S::Health), 132.f);
    EXPECT_EQ(StatOf(piece, S::Damage), 23.f);
    EXPECT_FLOAT_EQ(StatOf(piece, S::CritChance), 6.172f);

    g.StatRandomization = {{S::Health, 0, 0}, {S::Damage, 0, 0}, {S::CritChance, 0, 0}};
    g.Build();
    const PickaxePlayerEquip plain = Roll();
    EXPECT_EQ(StatOf(plain, S::Health), 120.f);
    EXPECT_EQ(StatOf(plain, S::Damage), 24.f);
    EXPECT_EQ(StatOf(plain, S::CritChance), 5.f) << "the special does not grow";
}

// Without a randomiser entry a stat is doubled; without growth it stays at its base.
TEST_F(LootRolls, MissingEntriesDoubleAndDoNotGrow) {
    g.StatRandomization = {{S::Health, 0, 0}, {S::CritChance, 0, 0}};
    g.StatMultipliers = {{S::Damage, 2.f}};
    g.Build();
    const PickaxePlayerEquip piece = Roll();
    EXPECT_EQ(StatOf(piece, S::Health), 100.f) << "no growth";
    EXPECT_EQ(StatOf(piece, S::Damage), 48.f) << "24 doubled";
}

// A special the rarity gives no base for adds no third stat; a rarity without catalogue items
// rolls a piece of no item.
TEST_F(LootRolls, NoSpecialBaseNoThirdStatAndNoCatalogueItemNoItem) {
    bases[R::Common].erase(S::CritChance);
    EXPECT_EQ(Roll().ItemStats.size(), 2u);
    in.RarityChances = {{R::Legendary, 1.f}};
    bases[R::Legendary] = {{S::Health, 50.f}};
    const PickaxePlayerEquip piece = Roll();
    EXPECT_EQ(piece.Item, ePickaxeItems::Undefined);
    EXPECT_EQ(piece.ItemRarity, static_cast<int>(R::Legendary));
}

// The level is the hero's plus the drawn offset, within 1 and the top level.
TEST_F(LootRolls, TheLevelStaysWithinOneAndTheTopLevel) {
    struct Case {
        int playerLevel, offset, level;
    };
    for (const Case& c : {Case{1, -1, 1}, Case{10, 1, 10}, Case{5, -1, 4}, Case{5, 1, 6}, Case{0, 0, 1}}) {
        g.DropLevel = {{c.offset, 1.f}};
        g.Build();
        in.PlayerLevel = c.playerLevel;
        EXPECT_EQ(Roll().Level, c.level) << c.playerLevel << " " << c.offset;
    }
}

// The first three loots are a Common ranged weapon, melee weapon and hat of level 1, whatever
// was drawn; every draw of a normal roll is still made, so the rolls after them stay the same.
TEST_F(LootRolls, TheFirstThreeAreFixedAndEveryDrawIsStillMade) {
    in.RarityChances = {{R::Epic, 1.f}};
    in.PlayerLevel = 8;
    bases[R::Epic] = {{S::Health, 400.f}};
    const T want[] = {T::RangedWeapon, T::MeleeWeapon, T::Hat};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        in.LootIndex = index;
        random.Seed(99);
        const PickaxePlayerEquip piece = Roll();
        EXPECT_EQ(piece.SlotType, want[index]);
        EXPECT_EQ(exGetPickaxeItemType(piece.Item), want[index]);
        EXPECT_EQ(exGetPickaxeItemRarity(piece.Item), R::Common);
        EXPECT_EQ(piece.ItemRarity, static_cast<int>(R::Common));
        EXPECT_EQ(piece.Level, 1);
        EXPECT_EQ(StatOf(piece, S::Health), 110.f) << "the Common base";
        const float next = random.Range(0.f, 1.f);
        // The same draws by hand: rarity, slot, special, item, offset, the fixed item, three randomisers.
        random.Seed(99);
        for (int i = 0; i < 3; ++i) random.Range(0.f, 1.f);
        random.Range(0, 3);
        random.Range(0.f, 1.f);
        random.Range(0, 3);
        for (int i = 0; i < 3; ++i) random.Range(0.f, 1.f);
        EXPECT_EQ(random.Range(0.f, 1.f), next);
    }
}

// On the shipped game: the first three rewards of a new game, whatever the pickaxe level.
TEST(PickaxeLootShipped, ANewGamesFirstThreeRewards) {
    auto game = TestGame::Boot();
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.SaveData->PickaxeLoot->PickaxeLevel = 6;
    engine::Random random(5);
    const T want[] = {T::RangedWeapon, T::MeleeWeapon, T::Hat};
    for (int index = 0; index < 3; ++index) {
        const PickaxePlayerEquip piece = PickaxeLootGenerator::Generate(random, pickaxe);
        EXPECT_EQ(piece.SlotType, want[index]);
        EXPECT_EQ(exGetPickaxeItemRarity(piece.Item), R::Common);
        EXPECT_EQ(piece.Level, 1);
        pickaxe.MoveLootIndex();
    }
    std::set<int> levels;
    for (int i = 0; i < 50; ++i) levels.insert(PickaxeLootGenerator::Generate(random, pickaxe).Level);
    EXPECT_GT(levels.size(), 1u) << "from the fourth on, the level follows the hero's with its offset";
}

// A roll without an item never takes the place of a worn piece.
TEST(PickaxeLootShipped, ANoItemRollIsNeverWorn) {
    auto game = TestGame::Boot();
    auto& pickaxe = game->Model<PickaxeModel>();
    pickaxe.EnterPickaxeMode();
    PickaxePlayerEquip hat;
    hat.Item = ePickaxeItems::px_com_cap_2;
    hat.SlotType = T::Hat;
    hat.Level = 1;
    pickaxe.EquipItem(hat);
    PickaxePlayerEquip none = hat;
    none.Item = ePickaxeItems::Undefined;
    none.ItemRarity = static_cast<int>(R::Legendary);
    pickaxe.EquipItem(none);
    EXPECT_EQ(pickaxe.SaveData->PickaxeBattle->PlayerInventory[5].Item, ePickaxeItems::px_com_cap_2);
}

}  // namespace
}  // namespace campfire
