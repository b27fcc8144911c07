/*
 * Checks the tuning of the pickaxe expedition on two levels. The first tests parse small
 * hand-written documents through JsonFieldReader::ReadRecord and compare what is derived while
 * reading: filled-in stat maps, weights with duplicates, the top level. The tests on the
 * ShippedPickaxeContent fixture boot a game instead, take the records from its LocalConfigsService
 * and hold the real numbers to rules the expedition relies on. The last of them works out the
 * first boss fight by arithmetic from those records, without running a battle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "config/PickaxeCommonJson.h"
#include "config/PickaxeEnemiesJson.h"
#include "config/PickaxeLootBaseJson.h"
#include "config/PickaxeLootGenerationJson.h"
#include "config/PickaxePickDropChancesJson.h"
#include "config/PickaxePickUpgradesJson.h"
#include "core/configs/LocalConfigsService.h"
#include "tests/harness/TestGame.h"
#include "tests/support/LogWatch.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using S = eUnitStats;

// The maps built after reading: weights in document order, growth 0 and randomiser (1, 1) for
// every stat the document leaves out.
TEST(PickaxeLootGenerationDocument, TheMapsFillTheStatsTheDocumentLeavesOut) {
    const auto record = JsonFieldReader::ReadRecord<PickaxeLootGenerationJson>(nlohmann::json::parse(R"({"Generation": {
        "DropType": [{"Type": "Hat", "Weight": 3}, {"Type": "Shirt", "Weight": 1}],
        "SpecialStat": [{"Type": "Dodge", "Weight": 2}],
        "DropLevel": [{"Offset": 1, "Weight": 5}, {"Offset": -1, "Weight": 4}],
        "StatMultipliers": [{"Stat": "Damage", "Mult": 2}, {"Stat": "Damage", "Mult": 3}],
        "StatRandomization": [{"Stat": "Health", "Min": -0.5, "Max": 0.25}, {"Stat": "AntiCritChance", "Min": 0, "Max": 0.5}]}})"));
    const GenerationInfo& g = record.Generation;
    ASSERT_EQ(g.LootDropTypeWeights.size(), 2u);
    EXPECT_EQ(g.LootDropTypeWeights.begin()->first, ePickaxeItemType::Hat) << "in document order";
    // Offset 1 stands before -1 in the document, so a container sorted by key would put -1 first
    // and fail here.
    EXPECT_EQ(g.DropLevelWeights.begin()->first, 1);
    EXPECT_EQ(*g.SpecialStatWeights.TryGet(S::Dodge), 2.f);
    EXPECT_EQ(g.StatMultiplierValues.at(S::Damage), 3.f) << "the last one wins";
    EXPECT_EQ(g.StatMultiplierValues.at(S::Health), 0.f) << "no growth when not listed";
    EXPECT_EQ(g.StatMultiplierValues.size(), 22u) << "Speed to Regen";
    EXPECT_EQ(g.StatRandomizerValues.at(S::Health), std::make_pair(-0.5f, 0.25f));
    EXPECT_EQ(g.StatRandomizerValues.at(S::Damage), std::make_pair(1.f, 1.f)) << "doubles when not listed";
    EXPECT_EQ(g.StatRandomizerValues.at(S::AntiCritChance), std::make_pair(0.f, 0.5f)) << "past Regen, from the list alone";
    // The 22 stats filled in by default plus AntiCritChance, which lies outside that range and has
    // an entry only because the document lists it.
    EXPECT_EQ(g.StatRandomizerValues.size(), 23u);
}

TEST(PickaxeLootGenerationDocument, AWeightListedTwiceKeepsTheFirstAndSaysSo) {
    // The expected line is announced before the read, since reading is what logs it. Weights keep
    // the first entry (3, not 9), the opposite of StatMultipliers, where the last one wins.
    testsupport::ExpectLog("lists one drop type twice");
    const auto record = JsonFieldReader::ReadRecord<PickaxeLootGenerationJson>(nlohmann::json::parse(
        R"({"Generation": {"DropType": [{"Type": "Hat", "Weight": 3}, {"Type": "Hat", "Weight": 9}]}})"));
    EXPECT_EQ(*record.Generation.LootDropTypeWeights.TryGet(ePickaxeItemType::Hat), 3.f);
}

TEST(PickaxeCommonDocument, TheMaxLevelIsTheLargestLevelListed) {
    // The listed levels have a gap, so the largest, 10, differs both from their number, 4, and
    // from the 99 the document claims.
    const auto record = JsonFieldReader::ReadRecord<PickaxeCommonJson>(nlohmann::json::parse(R"({
        "PlayerLevelups": [{"Level": 1}, {"Level": 2}, {"Level": 3}, {"Level": 10}], "PlayerMaxLevel": 99,
        "ItemSell": {"PriceGen": {"Multipliers": [0.5, 1], "Weights": [3, 1]}}})"));
    EXPECT_EQ(record.PlayerMaxLevel, 10) << "never read from the document";
    EXPECT_EQ(record.ItemSell.PriceGen.Multipliers, (std::vector<float>{0.5f, 1.f}));
    EXPECT_EQ(record.ItemSell.PriceGen.Weights, (std::vector<float>{3.f, 1.f}));
}

// The shipped tuning of the expedition.
struct ShippedPickaxeContent : ::testing::Test {
    // Declared first because members are initialised in order: the lines below read from the
    // booted game, and the reference to its service is good only while the game lives.
    std::unique_ptr<TestGame> game = TestGame::Boot();
    LocalConfigsService& configs = game->Model<LocalConfigsService>();
    PickaxeCommonJson common = configs.GetConfigFirstItem<PickaxeCommonJson>();
    GenerationInfo generation = configs.GetConfigFirstItem<PickaxeLootGenerationJson>().Generation;
    std::shared_ptr<const std::vector<PickaxeEnemiesJson>> enemies = configs.GetConfigList<PickaxeEnemiesJson>();
    std::shared_ptr<const std::vector<PickaxeLootBaseJson>> lootBase = configs.GetConfigList<PickaxeLootBaseJson>();
    std::shared_ptr<const std::vector<PickaxePickDropChancesJson>> drops = configs.GetConfigList<PickaxePickDropChancesJson>();
    std::shared_ptr<const std::vector<PickaxePickUpgradesJson>> upgrades = configs.GetConfigList<PickaxePickUpgradesJson>();
};

// Every list the expedition needs an element of holds one; every rarity that can drop has a
// loot base; every stat looted gear can carry has its own randomiser entry (none doubles).
TEST_F(ShippedPickaxeContent, EveryListHoldsWhatTheExpeditionNeeds) {
    // Fatal, because the lists are dereferenced below; a null pointer would crash the run instead
    // of failing the test.
    ASSERT_TRUE(enemies && lootBase && drops && upgrades);
    ASSERT_FALSE(enemies->empty());
    for (const auto& group : *enemies) EXPECT_FALSE(group.Enemies.empty());
    ASSERT_FALSE(upgrades->empty());
    EXPECT_FALSE(generation.LootDropTypeWeights.empty());
    EXPECT_FALSE(generation.SpecialStatWeights.empty());
    EXPECT_FALSE(generation.DropLevelWeights.empty());
    std::set<ePickaxeRarity> based;
    for (const auto& b : *lootBase) based.insert(b.Rarity);
    std::set<S> stats;
    // The stats a looted piece can carry come from two sources: the specials that can be drawn,
    // and the base bonuses above 0. A bonus of 0 stays 0 whatever share of it is added, so it
    // needs no randomiser.
    for (const auto& [stat, weight] : generation.SpecialStatWeights) stats.insert(stat);
    for (const auto& b : *lootBase)
        for (const auto& bonus : b.Bonus)
            if (bonus.BaseValue > 0.f) stats.insert(bonus.Stat);
    for (const auto& d : *drops) {
        SCOPED_TRACE(static_cast<int>(d.Rarity));
        EXPECT_FALSE(d.DropChanceAtLevel.empty());
        EXPECT_TRUE(based.contains(d.Rarity)) << "a rarity that can drop has its base stats";
        EXPECT_LE(static_cast<int>(d.Rarity), static_cast<int>(ePickaxeRarity::Epic)) << "only rarities the catalogue has items of";
    }
    for (const S stat : stats) {
        SCOPED_TRACE(static_cast<int>(stat));
        bool listed = false;
        // Searches the list as read, not StatRandomizerValues: the map is filled with (1, 1) for
        // stats left out, so a lookup there would hide the omission.
        for (const auto& r : generation.StatRandomization) listed = listed || r.Stat == stat;
        EXPECT_TRUE(listed);
        // The randomiser is added as a share of the value, so a maximum of 1 means value + value x
        // 1, a doubling. The filled-in pair (1, 1) fails here too.
        EXPECT_LT(generation.StatRandomizerValues.at(stat).second, 1.f);
    }
}

// The first hour: the first three bosses' cooldowns and the first two pick upgrades are minutes.
TEST_F(ShippedPickaxeContent, FirstHourWaitsAreMinutes) {
    // The pointers are tested before size() is called, and two upgrades must exist before the last
    // loop indexes them.
    ASSERT_TRUE(enemies && upgrades && upgrades->size() >= 2);
    // Counts bosses across the groups, so the first three may come from more than one group.
    int index = 0;
    for (const auto& group : *enemies)
        for (const auto& e : group.Enemies)
            if (index++ < 3) {
                EXPECT_GE(e.DefeatCooldown, 60.f);
                EXPECT_LE(e.DefeatCooldown, 600.f);
            }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE((*upgrades)[i].Upgrade.Time, 60.f);
        EXPECT_LE((*upgrades)[i].Upgrade.Time, 900.f);
    }
}

// The first boss falls to the base stats and the three fixed Common pieces alone, with
// certainty: the worst such hero (every randomiser at its minimum, each blow at 0.9, never a
// critical) outlasts the best such boss (each blow at 1.1 and critical), which has nothing that
// skips, repeats or steals a turn.
TEST_F(ShippedPickaxeContent, TheWorstStartingHeroBeatsTheBestFirstBoss) {
    ASSERT_TRUE(enemies && lootBase);
    const auto& boss = enemies->front().Enemies.front().Stats;
    // With these at 0 the fight is a plain exchange of blows, which is what allows the counts
    // below to be found by dividing health by damage.
    for (const float v : {boss.DODGE, boss.STUN, boss.COMBO, boss.STEAL, boss.POISON, boss.REGEN}) EXPECT_EQ(v, 0.f);
    std::map<S, float> hero;
    // Adds up, so a stat listed more than once counts in full; one not listed reads as 0 through
    // operator[] further down.
    for (const auto& s : common.BasePlayerStat) hero[s.Stat] += s.Value;
    const PickaxeLootBaseJson* base = nullptr;
    for (const auto& b : *lootBase)
        if (!base && b.Rarity == ePickaxeRarity::Common) base = &b;
    ASSERT_NE(base, nullptr);
    float health = 0.f, damage = 0.f;
    for (const auto& bonus : base->Bonus) {
        if (bonus.Stat == S::Health) health = bonus.BaseValue;
        if (bonus.Stat == S::Damage) damage = bonus.BaseValue;
    }
    // The lowest roll, rounded to the nearest whole number: a value of 10 with a minimum of -0.25
    // gives 10 - 2.5 + 0.5 = 8. No growth is applied, as the three fixed pieces are of level 1.
    const auto worst = [&](S stat, float value) {
        return std::floor(value + value * generation.StatRandomizerValues.at(stat).first + 0.5f);
    };
    // Each piece is rounded on its own before it counts three times; rounding the sum could give
    // another total.
    const float heroHealth = hero[S::Health] + 3 * worst(S::Health, health);
    const float heroBlow = (hero[S::Damage] + 3 * worst(S::Damage, damage)) * 0.9f;
    const float bossBlow = boss.ATK * 1.1f * boss.Parsed.at(S::CritMultiplier);
    // Rounded up, since any health left over still takes a whole blow: 100 HP at 30 a blow takes
    // 4.
    const int heroBlowsNeeded = static_cast<int>(std::ceil(boss.HP / heroBlow));
    const int bossBlowsNeeded = static_cast<int>(std::ceil(heroHealth / bossBlow));
    // Equal initiative counts as the hero going first. The hero's blow number n then comes after n
    // - 1 boss blows, otherwise after n. If both need 5 blows, a hero who starts has taken 4 and
    // wins (4 < 5); one who strikes second has taken 5 and loses.
    const bool heroFirst = hero[S::Initiative] >= boss.INIT;
    // The hero strikes its last blow before the boss strikes its own.
    EXPECT_LT(heroBlowsNeeded - (heroFirst ? 1 : 0), bossBlowsNeeded)
        << "hero " << heroHealth << " HP, " << heroBlow << " a blow; boss " << boss.HP << " HP, " << bossBlow << " a blow";
}

}  // namespace
}  // namespace campfire
