#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/constants/PickaxeItems.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/time/FrameClock.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/PickaxeModel.h"
#include "tests/harness/TestGame.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/objects/UnitObjects.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {
namespace {

using campfire::testing::TestGame;
using S = eUnitStats;

// The first boss falls, with certainty, to the hero at its base stats in the first three loots
// alone: the shipped hero and boss templates run their shipped trees over a thousand seeds, the
// hero at its worst (each loot at the randomiser's minimum and without its special, no critical
// hit, its damage scaled so that its hardest blow is the real game's softest, 0.9 times), the
// boss at its best (every blow critical, its damage scaled so that its softest blow is the real
// game's hardest, 1.1 times). The seeds vary the weapon taken for each blow, the loots and the
// rolls. The game runs twelve times faster: the turns follow the tasks' own timers and the
// animation's events, whatever the frame.
TEST(PickaxeDuelTuning, TheWorstHeroInTheFirstThreeLootsBeatsTheBestFirstBossOnEverySeed) {
    constexpr int kSeeds = 1000;
    auto game = TestGame::Boot();
    auto& rt = game->Game().Runtime();
    auto& pickaxe = game->Model<PickaxeModel>();
    auto& pool = game->Model<IPoolService>();
    pickaxe.EnterPickaxeMode();
    ASSERT_EQ(pickaxe.BattleData().BossIndex(), 0);

    const auto boss0 = pickaxe.CalculateCurrentBossStats();
    for (S stat : {S::Dodge, S::Stun, S::Combo, S::Steal, S::Poison}) {
        const auto it = boss0.find(stat);
        EXPECT_TRUE(it == boss0.end() || it->second <= 0.f) << "the first boss has no " << EnumInfo<S>::NameOf(stat);
    }

    GenerationInfo worst = pickaxe.LootGenerationInfo();
    for (auto& [stat, range] : worst.StatRandomizerValues) range.second = range.first;
    auto hero = pool.GetOrCreateObjectComponent<Unit>(rt.GetAssets().LoadTemplate("Templates", "SurvivorPickaxe"), true);
    auto bossTemplate = rt.GetAssets().LoadTemplate("Templates", "Boss_Boar");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(bossTemplate, nullptr);
    auto& anchor = rt.Scenes().CreateObject("EnemyRoot");
    rt.Time().SetTimeScale(12.f);

    int won = 0, meleeFights = 0, rangedFights = 0;
    float leastHealthLeft = 1e9f, mostTime = 0.f;
    for (int seed = 0; seed < kSeeds; ++seed) {
        rt.GetRandom().Seed(static_cast<std::uint64_t>(seed) + 1);
        for (int i = 0; i < 3; ++i) {
            PickaxeLootGenerator::Inputs in;
            in.Generation = &worst;
            in.LootIndex = i;
            in.PlayerMaxLevel = pickaxe.PlayerMaxLevel();
            in.RarityChances = pickaxe.GetRarityChancesForPickaxe();
            in.BaseStats = [&pickaxe](ePickaxeRarity r) { return pickaxe.GetItemBaseStats(r); };
            PickaxePlayerEquip piece = PickaxeLootGenerator::Generate(rt.GetRandom(), in);
            std::erase_if(piece.ItemStats, [](const PickaxeItemStat& s) { return s.Stat != static_cast<int>(S::Health) && s.Stat != static_cast<int>(S::Damage); });
            pickaxe.EquipItem(piece);
        }
        hero->Object().GetTransform().SetPosition({0.f, 0.f, 0.f});
        hero->Object().GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        hero->InitUnit();
        auto& heroStats = *hero->Controllers().Stats;
        heroStats.SetStat(S::CritChance, UnitStat(0.f));
        heroStats.SetStat(S::Damage, UnitStat(heroStats.GetStat(S::Damage).Current * 0.9f / 1.1f));

        anchor.GetTransform().SetPosition(hero->Position());
        engine::SceneObject& o = pool.GetOrCreateObject(bossTemplate, false);
        o.SetParent(&anchor, false);
        o.GetTransform().SetLocalPosition(glm::vec3(0.f));
        Unit* boss = o.GetComponent<Unit>();
        const float reach = glm::distance(o.GetTransform().Position(), boss->Controllers().Interactions->GetFarthestPosition(o.GetTransform().Position()));
        o.GetTransform().SetLocalPosition({0.f, 0.f, reach});
        o.GetTransform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)));
        o.SetActive(true);
        boss->InitUnit();
        auto& bossStats = *boss->Controllers().Stats;
        bossStats.SetStat(S::CritChance, UnitStat(1000.f));
        bossStats.SetStat(S::Damage, UnitStat(bossStats.GetStat(S::Damage).Current * 1.1f / 0.9f));

        UnitAiVariables& vars = *hero->AiVariables();
        vars.TargetTransfrom = &anchor.GetTransform();
        vars.BattleTarget = boss;
        vars.TargetDelta = 0.05f;
        pickaxe.BattleData().SetPlayer(hero);
        pickaxe.BattleData().SetEnemy(boss);
        pickaxe.SwitchToBossFightMode();
        const double start = rt.Time().Time();
        auto decided = [&] {
            const auto stage = pickaxe.BattleData().Stage();
            return stage == ePickaxeBossStage::Victory || stage == ePickaxeBossStage::Defeat;
        };
        bool melee = false, ranged = false;
        while (!decided() && rt.Time().Time() - start < 300.0) {
            game->Frame();
            const ePickaxeItemType inHand = PickaxeItems::GetItemType(hero->Controllers().Objects->GetActiveWeaponItem());
            melee = melee || inHand == ePickaxeItemType::MeleeWeapon;
            ranged = ranged || inHand == ePickaxeItemType::RangedWeapon;
        }
        meleeFights += melee;
        rangedFights += ranged;
        won += pickaxe.BattleData().Stage() == ePickaxeBossStage::Victory;
        EXPECT_EQ(pickaxe.BattleData().Stage(), ePickaxeBossStage::Victory) << "seed " << seed << ": hero " << heroStats.HpCurrent() << " boss "
                                                                         << bossStats.HpCurrent();
        leastHealthLeft = std::min(leastHealthLeft, heroStats.HpCurrent());
        mostTime = std::max(mostTime, static_cast<float>(rt.Time().Time() - start));
        // Before the fight would complete: the next one starts from the first boss again.
        pickaxe.SwitchToIdleMode();
        pool.Store(boss);
    }
    EXPECT_EQ(won, kSeeds);
    EXPECT_GT(meleeFights, kSeeds / 2) << "the hero swings in most fights";
    EXPECT_GT(rangedFights, kSeeds / 2) << "and shoots in most";
    RecordProperty("least_hero_health_left", std::to_string(leastHealthLeft));
    RecordProperty("longest_fight_seconds", std::to_string(mostTime));
    std::printf("least hero health left %.1f, longest fight %.1f s, melee in %d, shots in %d\n", leastHealthLeft, mostTime, meleeFights, rangedFights);
}

}  // namespace
}  // namespace campfire
