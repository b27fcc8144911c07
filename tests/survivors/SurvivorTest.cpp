/*
 * Checks a single survivor on its own, with no game booted: each test builds it from a save record
 * and a configuration, changes it, and reads back values, events and the record. The helpers below
 * fix small round numbers, so each expected value can be worked out by hand. The record is shared
 * with the survivor, so a test can watch what is written into it, and bonus sources are handed
 * over as pointers, so a test can change them between two reads.
 */
#include "survivors/Survivor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/ISurvivorGearBonuses.h"
#include "survivors/ISurvivorStatMultipliers.h"
#include "survivors/SurvivorCraftUpgradeEffects.h"

namespace campfire {
namespace {

// The unused coefficients stay 0, so a constant formula needs just its first number.
BalanceFormula Formula(eFormulaType type, double a, double b = 0, double c = 0, double d = 0) {
    BalanceFormula f;
    f.FormulaType = type;
    f.A = a;
    f.B = b;
    f.C = c;
    f.D = d;
    return f;
}

// The cast assigns the base part alone; the fields that BalanceParamFormula adds keep their
// defaults.
BalanceParamFormula Param(eFormulaType type, double a, double b = 0, double c = 0) {
    BalanceParamFormula f;
    static_cast<BalanceFormula&>(f) = Formula(type, a, b, c);
    return f;
}

// Price and experience are the same for each ability made here, so two of them differ in type,
// value and maximum level. The constant 40 experience per upgrade is what the level-up order test
// counts on.
SurvivorAbilityJson Ability(eSurvivorAbility type, BalanceParamFormula value, int maxLevel = 10) {
    SurvivorAbilityJson a;
    a.Type = type;
    a.MaxLevel = maxLevel;
    a.ValueFormula = value;
    a.PriceFormula = Param(eFormulaType::SurvivorAbilityPrice, 10, 2, 1);
    a.ExperienceFormula = Param(eFormulaType::Static_A, 40);
    return a;
}

// 100 experience per level; 2 s per cycle, 6 carried, 5 gathered per cycle.
SurvivorJson Config() {
    // The id has to agree with the one in Record(), and the zero-threshold test looks for it in
    // the log line.
    SurvivorJson c;
    c.Id = 3;
    c.Name = "Mara";
    c.Multiplier = 1.5f;
    c.ExperienceFormula = Formula(eFormulaType::Static_A, 100);
    c.HealthFormula = Formula(eFormulaType::MulByLevel, 50);
    // The 4 lands in D, which divides the health: 150 / 4 = 37.5 before multipliers. Damage is the
    // single battle stat listed, which leaves Health and CritChance as the unlisted ones.
    UnitStatBalanceFormula attack;
    static_cast<BalanceFormula&>(attack) = Formula(eFormulaType::SurvivorAttack, 0, 0, 0, 4);
    attack.Param = eUnitStats::Damage;
    c._battleStats({attack});
    // Gathering must stay last: one test removes it with pop_back to get a configuration without
    // it.
    c.Abilities = {Ability(eSurvivorAbility::ProcessingTime, Param(eFormulaType::Static_A, 2)),
                   Ability(eSurvivorAbility::ResourceCapacity, Param(eFormulaType::Static_A, 6)),
                   Ability(eSurvivorAbility::ResourceGathering, Param(eFormulaType::Static_A, 5))};
    return c;
}

// Each ability is saved at level 1 in the order given. Tests index AbilitySaves() by that order, 1
// for capacity and 2 for gathering, so a new default belongs at the end.
std::shared_ptr<SurvivorSaveData> Record(std::vector<eSurvivorAbility> abilities = {eSurvivorAbility::ProcessingTime,
                                                                                   eSurvivorAbility::ResourceCapacity,
                                                                                   eSurvivorAbility::ResourceGathering}) {
    auto s = std::make_shared<SurvivorSaveData>();
    s->Id = 3;
    s->State = eState::Unlocked;
    for (auto a : abilities) s->Abilities.push_back({a, 1});
    return s;
}

// Counts events for as long as it lives, since the subscriptions are held here. The callbacks
// capture this, so an instance must stay where it was built and not be copied or moved.
struct Counts {
    int levelUps = 0, xpUpdates = 0, abilityUps = 0;
    std::vector<engine::Subscription> subs;
    explicit Counts(Survivor& s) {
        subs.push_back(s.OnLevelUp.Subscribe([this] { ++levelUps; }));
        subs.push_back(s.OnExperienceUpdated.Subscribe([this] { ++xpUpdates; }));
        subs.push_back(s.OnAbilityUpgraded.Subscribe([this] { ++abilityUps; }));
    }
};

// A call that reaches a threshold raises the level-up event in place of the experience event,
// never both. With 250 added at 100 per level, two thresholds are paid, leaving level 3 and 50.
// Adding 0 still raises the experience event.
TEST(Survivor, ExperienceCarriesOverAndOneCallRaisesOneEvent) {
    struct Case {
        std::int64_t start, add;
        int level;
        std::int64_t left;
        int levelUps, xpUpdates;
    };
    for (const Case& c : {Case{0, 250, 3, 50, 1, 0},  // two thresholds crossed: +2, one event
                          Case{0, 99, 1, 99, 0, 1},   // below the threshold
                          Case{40, 60, 2, 0, 1, 0},   // exactly at it
                          Case{0, 0, 1, 0, 0, 1}}) {
        // A fresh record for each case, because the survivor writes its progress into it.
        auto record = Record();
        record->CurrentExperience = c.start;
        Survivor s(record, Config(), nullptr);
        Counts n(s);
        s.AddExperience(c.add);
        EXPECT_EQ(s.Level(), c.level) << c.add;
        EXPECT_EQ(s.CurrentLevelXp(), c.left) << c.add;
        EXPECT_EQ(n.levelUps, c.levelUps) << c.add;
        EXPECT_EQ(n.xpUpdates, c.xpUpdates) << c.add;
        EXPECT_EQ(record->Level, c.level) << "written into the save record at once";
    }
}

TEST(Survivor, AThresholdOfZeroStopsLevellingWithALogLine) {
    std::vector<std::string> lines;
    auto previous = engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    auto config = Config();
    config.ExperienceFormula = Formula(eFormulaType::Static_A, 0);
    Survivor s(Record(), config, nullptr);
    Counts n(s);
    s.AddExperience(30);  // would loop for ever
    s.AddExperience(30);
    // The sink writes into a local vector, so the previous one goes back before the checks; a
    // failing ASSERT returns from the test at once.
    engine::log::SetSink(previous);
    EXPECT_EQ(s.Level(), 1);
    EXPECT_EQ(s.CurrentLevelXp(), 60) << "the experience is kept";
    EXPECT_EQ(n.levelUps, 0);
    ASSERT_EQ(lines.size(), 1u) << "said once";
    EXPECT_NE(lines[0].find("survivor 3"), std::string::npos) << lines[0];
}

// The order matters to listeners: 70 + 40 = 110 crosses the threshold and leaves 10, and the
// callback must still see capacity at level 1.
TEST(Survivor, UpgradingAnAbilityAddsItsExperienceBeforeItsLevelRises) {
    Survivor s(Record(), Config(), nullptr);
    int abilityLevelAtLevelUp = 0;
    auto sub = s.OnLevelUp.Subscribe([&] { abilityLevelAtLevelUp = s.GetAbilityLevel(eSurvivorAbility::ResourceCapacity); });
    s.AddExperience(70);
    s.UpgradeAbility(eSurvivorAbility::ResourceCapacity);  // +40: crosses 100
    EXPECT_EQ(s.Level(), 2);
    EXPECT_EQ(s.CurrentLevelXp(), 10);
    EXPECT_EQ(abilityLevelAtLevelUp, 1) << "the level-up is raised while the ability shows its old level";
    EXPECT_EQ(s.GetAbilityLevel(eSurvivorAbility::ResourceCapacity), 2);
}

// An upgrade of an ability that the save lacks adds no experience and no level, yet its event is
// still raised once.
TEST(Survivor, AnAbilityMissingFromTheSaveReadsLevelOneValueAndPriceZero) {
    Survivor s(Record({eSurvivorAbility::ResourceCapacity}), Config(), nullptr);
    Counts n(s);
    EXPECT_EQ(s.GetAbilityLevel(eSurvivorAbility::ResourceGathering), 1);
    EXPECT_EQ(s.GetAbilityBalanceValue(eSurvivorAbility::ResourceGathering, eFormulaParams::Ability, 0), 0);
    EXPECT_EQ(s.GetAbilityNextLevelPrice(eSurvivorAbility::ResourceGathering), 0);
    s.UpgradeAbility(eSurvivorAbility::ResourceGathering);
    EXPECT_EQ(s.CurrentLevelXp(), 0);
    EXPECT_EQ(s.GetAbilityLevel(eSurvivorAbility::ResourceGathering), 1);
    EXPECT_EQ(n.abilityUps, 1);
    // Neither gathering nor a gathering time: the rate keeps its floor.
    EXPECT_EQ(s.GetResourceRate(false), 1);

    auto config = Config();
    config.Abilities.pop_back();  // no gathering in the configuration
    Survivor maxed(Record(), config, nullptr);
    // Far above the maximum of 10 that the other abilities have, so a false answer can come just
    // from the missing configuration.
    maxed.AbilitySaves()[2].Level = 99;
    EXPECT_FALSE(maxed.IsAbilityMaxLevel(eSurvivorAbility::ResourceGathering)) << "not configured: never at its maximum";
    maxed.AbilitySaves()[1].Level = 10;
    EXPECT_TRUE(maxed.IsAbilityMaxLevel(eSurvivorAbility::ResourceCapacity));
}

TEST(Survivor, ThePriceIsTheNextLevelsWithTheSurvivorsMultiplierAndTheDiscount) {
    Survivor s(Record(), Config(), nullptr);
    SurvivorCraftUpgradeEffects effects;
    // Effects are set once and edited afterwards; the survivor reads them through the pointer at
    // the next call, so no second SetBonusEffects is needed.
    s.SetBonusEffects(&effects, nullptr, nullptr);
    // Level 2: (10 x 2^2 + 2^2 x 1) x 1.5 = 66.
    EXPECT_EQ(s.GetAbilityNextLevelPrice(eSurvivorAbility::ResourceCapacity), 66);
    effects.SurvivalUpgradeDiscount = 0.85f;  // 56.1 rounds to 56
    EXPECT_EQ(s.GetAbilityNextLevelPrice(eSurvivorAbility::ResourceCapacity), 56);
}

// One object plays both gear and carousel. Its defaults are neutral, 1 for factors and 0 for
// remaining times, so a test sets just what it examines. The subscription is empty: a change here
// announces nothing and shows at the next read.
struct Bonuses final : ISurvivorGearBonuses, ISurvivorCarouselBonuses {
    float capacity = 1, perTime = 1, collect = 1, gatherTime = 0, gather = 1, moveTime = 0, move = 1;
    float SurvivorCapacityBoost() const override { return capacity; }
    float SurvivorResourcePerTimeBoost() const override { return perTime; }
    float BoostCollectTime() const override { return collect; }
    float GatherSpeedBonusTime() const override { return gatherTime; }
    float GatherSpeedMultiplier() const override { return gather; }
    float MoveSpeedBonusTime() const override { return moveTime; }
    float MoveSpeedMultiplier() const override { return move; }
    engine::Subscription SubscribeBonusRewardUpdate(std::function<void()>) override { return {}; }
};

// Boosts add up as distances from 1 and do not multiply. Two time factors of 0.9 give 1 + 0.1 +
// 0.1 = 1.2, and a running carousel factor of 2 adds another 1, making 2.2. The time is divided by
// that sum and rounded to two decimals.
TEST(Survivor, BoostsOfCraftGearAndCarouselCombineIntoTheAbilityValues) {
    Survivor s(Record(), Config(), nullptr);
    SurvivorCraftUpgradeEffects effects;
    Bonuses bonuses;
    s.SetBonusEffects(&effects, &bonuses, &bonuses);
    EXPECT_EQ(s.GetProcessingTimeAbilityValue(0, false), 2);
    EXPECT_EQ(s.GetResourceRate(false), 3) << "5 per 2 s rounds to 3";
    EXPECT_FLOAT_EQ(s.GetUnitMoveSpeed(), 3.5f);

    effects.SurvivorProcessingTimeBoost = 0.9f;  // 2 / 1.1
    bonuses.collect = 0.9f;                      // 2 / 1.2
    EXPECT_DOUBLE_EQ(s.GetProcessingTimeAbilityValue(0, false), 1.67);
    bonuses.gatherTime = 30;
    bonuses.gather = 2;  // 2 / 2.2 while the carousel's bonus runs
    EXPECT_DOUBLE_EQ(s.GetProcessingTimeAbilityValue(0, false), 0.91);
    EXPECT_DOUBLE_EQ(s.GetProcessingTimeAbilityValue(0, true), 1.67) << "the offline income skips the temporary boost";

    // 1 + 0.2 + 0.3 = 1.5, where multiplying the two would give 1.56.
    effects.SurvivorCapacityBoost = 1.2f;
    bonuses.capacity = 1.3f;  // 6 x 1.5 = 9
    EXPECT_EQ(s.GetResourceCapacityAbilityValue(0), 9);
    bonuses.perTime = 1.5f;  // 5 x 1.5 = 7.5 rounds up
    EXPECT_EQ(s.GetResourceGatheringAbilityValue(0), 8);
    EXPECT_EQ(s.GetAbilityEffectValue(eSurvivorAbility::ResourceGathering, 0), 8);

    effects.SurvivorSpeedBoost = 1.1f;
    bonuses.moveTime = 10;
    // 1 + 0.1 + 0.5 = 1.6 times the base speed of 3.5.
    bonuses.move = 1.5f;
    EXPECT_FLOAT_EQ(s.GetUnitMoveSpeed(), 3.5f * 1.6f);
}

struct Temple final : ISurvivorStatMultipliers {
    double GetMultiplierForStat(eUnitStats stat) const override {
        return stat == eUnitStats::Health || stat == eUnitStats::Damage ? 2.0 : 1.0;
    }
};

// The first argument counts levels ahead and the flag turns the temple on: at level 3 health is 50
// x 3 = 150 without it, and one level ahead 50 x 4 x 2 = 400 with it.
TEST(Survivor, BattleStatsTakeTheTempleMultiplierAndAStatNotListedIsZero) {
    Temple temple;
    auto record = Record();
    record->Level = 3;
    Survivor s(record, Config(), &temple);
    EXPECT_EQ(s.GetHealthSkillValue(0, false), 150);
    EXPECT_EQ(s.GetHealthSkillValue(1, true), 400);
    EXPECT_EQ(s.GetBattleStatByHp(eUnitStats::Damage, 150.f), 75) << "150 / 4 = 37.5, doubled";
    EXPECT_EQ(s.GetBattleStat(eUnitStats::CritChance, 0), 0);
    EXPECT_EQ(s.GetBattleStat(eUnitStats::Health, 0), 0) << "not listed: 0 also with a temple bonus";
    EXPECT_EQ(s.GetBattleStatByHp(eUnitStats::Health, 150.f), 0);
}

}  // namespace
}  // namespace campfire
