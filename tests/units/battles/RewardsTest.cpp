/*
 * Checks what beaten enemies and burst souls pay, from the bare coin formula up to a booted game.
 * The formula is tested with its random draws passed in; the other tests change content or saves
 * first, boot, kill or tap a unit and compare the stored coins before and after. Enemies pay the
 * reference price times a drawn multiplier, unrounded, while souls round up. Cases without a
 * price, a reward row or a record must pay nothing and still let the unit finish dying, so that no
 * enemy or soul is left standing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/MapDataEnemyJson.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "world/camera/CameraController.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "units/battles/MapBattlesModel.h"
#include "progression/tutorial/TutorialModel.h"
#include "survivors/soulzone/SurvivorSoulZone.h"
#include "tests/support/LogWatch.h"
#include "tests/world/EconomyGame.h"
#include "units/ai/tasks/rewards/GiveRewards.h"
#include "units/ai/tasks/rewards/IRewardPrices.h"
#include "units/core/Unit.h"
#include "units/core/UnitStats.h"
#include "units/enemies/StaticEnemySpawner.h"
#include "units/drops/WorldStorageItemDrop.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/souls/MapSoulsModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {
namespace {

using testing::TestGame;

TEST(EnemyCoins, ThePriceTimesAWeightedMultiplierDoubledOnlyByLuckAboveOneAndRaisedByTheBoost) {
    EnemyRewardJson row;
    // The weights add up to 100, so the draw splits at 0.6 and 0.9: 0.1 gives a multiplier of 1,
    // 0.65 gives 2 and 0.95 gives 5.
    row.Multipliers = {1, 2, 5};
    row.Weights = {60, 30, 10};
    struct Case {
        std::optional<double> price;
        // Both draws are inputs, so the results are exact. The weight draw runs from 0 to 1, the
        // luck draw from 0 to 100 on the same scale as the luck.
        float luck, boost, weightDraw, luckDraw;
        std::optional<double> coins;
    };
    // The factors multiply: 200 with multiplier 2, doubled by luck and boosted by 1.5, is 1200.
    // The luck limit is inclusive, since a draw of 25 against luck 25 doubles and 25.5 does not. A
    // price that is not a number counts as no price.
    const Case cases[] = {
        {200, 0, 1, 0.1f, 0, 200},      {200, 0, 1, 0.65f, 0, 400},     {200, 0, 1, 0.95f, 0, 1000},
        {200, 1, 1, 0.1f, 0, 200},      // luck 1 never doubles, even on the best roll
        {200, 25, 1, 0.1f, 25, 400},    {200, 25, 1, 0.1f, 25.5f, 200}, {200, 25, 1.5f, 0.65f, 3, 1200},
        {200, 0, 0.5f, 0.1f, 0, 200},   // a boost below 1 does nothing
        {std::nullopt, 25, 1.5f, 0.1f, 0, std::nullopt},  // nobody unlocked: no reference price, no coins
        {std::nan(""), 0, 1, 0.1f, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.luck << " " << c.boost << " " << c.weightDraw);
        const auto coins = GiveRewards::Coins(c.price, &row, c.luck, c.boost, c.weightDraw, c.luckDraw);
        // An assertion, so that the values are read below only when both sides agree on whether
        // there is one.
        ASSERT_EQ(coins.has_value(), c.coins.has_value());
        if (coins) {
            EXPECT_DOUBLE_EQ(*coins, *c.coins);
        }
    }
    EXPECT_FALSE(GiveRewards::Coins(200, nullptr, 0, 1, 0.5f, 0)) << "no row";

    // Drawn with the game's random: about 0.6, 0.3 and 0.1.
    engine::Random random(7);
    std::map<double, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[*GiveRewards::Coins(200, &row, 0, 1, random.Range(0.f, 1.f), random.Range(0.f, 100.f))];
    EXPECT_NEAR(seen[200] / 4000.0, 0.6, 0.03);
    EXPECT_NEAR(seen[400] / 4000.0, 0.3, 0.03);
    EXPECT_NEAR(seen[1000] / 4000.0, 0.1, 0.02);
    EXPECT_EQ(seen.size(), 3u);
}

// The spawner's enemy with that id.
Unit* SpawnedEnemy(TestGame& game, int spawnerId) {
    // Null stands for two things, a spawner without an enemy and no spawner with that id, so
    // callers that need the enemy assert on it.
    for (auto* s : game.Game().Runtime().Scenes().FindObjectsOfType<StaticEnemySpawner>())
        if (s->_unitID == spawnerId) return s->ActiveUnit();
    return nullptr;
}

// Boot is separate from construction because content, saves and expected log lines have to be in
// place before the game starts.
struct Payouts : ::testing::Test {
    economy_testing::EconomyGame setup;
    std::unique_ptr<TestGame> game;
    void Boot() {
        game = setup.Boot();
        game->Advance(8.0);
    }
    double Coins() { return game->Model<StorageModel>().Count(eStorageItem::Soft); }
    // Reads through the optional without a check, so it may be called only while a reference price
    // exists.
    double Price() { return *game->Model<IRewardPrices>().ReferencePrice(); }
    // Zone 1's wolf, killed outright: how often its death was heard within ten seconds, once the
    // enemy is gone and a second more has passed for any coins to land.
    int KillTheWolf(Unit* wolf) {
        int killed = 0;
        auto heard = wolf->OnUnitKilled.Subscribe([&](Unit*) { ++killed; });
        wolf->Controllers().Stats->HitUnit(1e6f);
        // Stops at the first kill heard. The further second below would let a repeated one be
        // counted, which is why the number is returned and not a yes or no.
        for (int i = 0; i < 100 && killed == 0; ++i) game->Advance(0.1);
        EXPECT_EQ(SpawnedEnemy(*game, 1), nullptr) << "back in the pool, its respawn waiting";
        game->Advance(1.0);
        return killed;
    }
};

TEST_F(Payouts, ABeatenEnemyPaysOnceUnroundedAndItsLabelShowsTheWholeCoins) {
    auto enemies = nlohmann::json::parse(*engine::Assets(Game::DefaultContentDir()).ReadText("Json/MapEnemies_1.json"));
    // A single row with a single multiplier leaves nothing to chance: whatever is drawn, the enemy
    // pays 1.3 times the price.
    enemies[0]["Reward"] = nlohmann::json::parse(R"([{"CampfireLevel": 1, "Multipliers": [1.3], "Weights": [1]}])");
    setup.content["Json/MapEnemies_1.json"] = enemies.dump(1);
    Boot();
    StaticEnemySpawner* spawner = nullptr;
    for (auto* s : game->Game().Runtime().Scenes().FindObjectsOfType<StaticEnemySpawner>())
        if (s->_unitID == 1) spawner = s;
    ASSERT_NE(spawner, nullptr);
    Unit* wolf = spawner->ActiveUnit();
    ASSERT_NE(wolf, nullptr);
    const double before = Coins();
    // The multiplier is taken as a float, and 1.3f differs from 1.3 by about 5e-8. For a price of
    // 100 that is 5e-6, more than the tolerance used below, so the same rounding is applied here.
    const double expected = Price() * static_cast<double>(1.3f);
    // Were the amount whole, the unrounded credit and the cut-off label would read the same and
    // the test would prove nothing.
    ASSERT_NE(expected, std::floor(expected)) << "a price that shows the truncation";
    wolf->Controllers().Stats->HitUnit(1e6f);
    WorldStorageIncome* label = nullptr;
    // The label shows for a short time only, so it is looked for every tenth of a second, for up
    // to 10 s.
    for (int i = 0; i < 100 && !label; ++i) {
        game->Advance(0.1);
        for (auto* l : game->Game().Runtime().Scenes().FindObjectsOfType<WorldStorageIncome>())
            if (l->IsShowing()) label = l;
    }
    // Runs just when no label came up, and prints the state of the drops and labels, so the log
    // tells whether the coin was still flying or the label never showed.
    if (!label) {
        for (auto* d : game->Game().Runtime().Scenes().FindObjectsOfType<WorldStorageItemDrop>(true))
            ADD_FAILURE() << "drop " << d->Object().Path() << " active " << d->Object().ActiveInHierarchy() << " flying " << d->IsFlying();
        for (auto* l : game->Game().Runtime().Scenes().FindObjectsOfType<WorldStorageIncome>(true))
            ADD_FAILURE() << "label " << l->Object().Path() << " active " << l->Object().ActiveInHierarchy() << " text " << l->Text();
    }
    ASSERT_NE(label, nullptr) << "the coin drop landed; coins " << Coins() - before << " of " << expected;
    EXPECT_NEAR(Coins() - before, expected, 1e-6) << "credited at once, not rounded";
    // The label cuts the fraction off: 12.9 coins would read +12, though 12.9 are stored.
    EXPECT_EQ(label->Text(), "+" + std::to_string(static_cast<int>(expected)));
    game->Advance(3.0);
    EXPECT_NEAR(Coins() - before, expected, 1e-6) << "once";
}

TEST_F(Payouts, TheEquippedGearsEnemyLootBoostRaisesTheCoinsOnlyAboveOne) {
    auto enemies = nlohmann::json::parse(*engine::Assets(Game::DefaultContentDir()).ReadText("Json/MapEnemies_1.json"));
    // With a multiplier of 1, what is paid is the price times the gear's boost and nothing else.
    enemies[0]["Reward"] = nlohmann::json::parse(R"([{"CampfireLevel": 1, "Multipliers": [1], "Weights": [1]}])");
    setup.content["Json/MapEnemies_1.json"] = enemies.dump(1);
    // Rare gear draws its one extra benefit from a pool of +50 % enemy loot only, on a 0 % base.
    setup.content["Json/GachaItemBenefits.json"] = R"([{"Type": "BoostEnemyLoot", "Common": 0, "Rare": 50, "Epic": 0}])";
    setup.content["Json/GachaItemRarities.json"] =
        R"([{"Rarity": "Common", "MaxLevel": 5, "BenefitsCount": 1, "BaseBenefitFormula": {"FormulaType": "BaseGachaBenefit", "A": 0, "B": 0}},)"
        R"({"Rarity": "Rare", "MaxLevel": 5, "BenefitsCount": 2, "BaseBenefitFormula": {"FormulaType": "BaseGachaBenefit", "A": 0, "B": 0}}])";
    Boot();
    struct Case {
        int spawner;
        float boost;
        double factor;
    };
    // The pieces are put on as the player does: one of +50 % enemy loot, then one whose only
    // benefit is a 0 % one (so the total is back at 1).
    auto& gear = game->Model<GachaItemsModel>();
    // By the rarities above, the rare piece has two benefits, the 0 % base and one drawn from the
    // pool, while the common one has the base alone.
    GachaItem* looter = gear.AddNewItem("hat_rare_1");
    GachaItem* plain = gear.AddNewItem("cap_1");
    ASSERT_TRUE(looter && plain);
    // Each case takes another spawner's wolf, because the first one is dead by then and its
    // respawn still waits.
    for (const Case c : {Case{1, 1.5f, 1.5}, Case{2, 1.f, 1.0}}) {
        SCOPED_TRACE(c.boost);
        Unit* wolf = SpawnedEnemy(*game, c.spawner);
        ASSERT_NE(wolf, nullptr);
        gear.EquipItem(c.boost > 1.f ? *looter : *plain);
        // Confirms the gear's total before the kill, so a wrong payout below points at the reward
        // and not at the equipment.
        ASSERT_FLOAT_EQ(gear.BenefitsEffects().BoostEnemyLoot(), c.boost);
        const double before = Coins();
        // The price is read before the kill, as the base the coins are compared with.
        const double expected = Price() * c.factor;
        wolf->Controllers().Stats->HitUnit(1e6f);
        // Ends at the first change of the coins. If nothing is ever paid it stops after 10 s and
        // the comparison fails.
        for (int i = 0; i < 100 && Coins() == before; ++i) game->Advance(0.1);
        EXPECT_NEAR(Coins() - before, expected, 1e-6);
    }
}

TEST_F(Payouts, AnEnemyWithoutAnyRewardRowSaysSoPaysNothingAndStillDies) {
    auto enemies = nlohmann::json::parse(*engine::Assets(Game::DefaultContentDir()).ReadText("Json/MapEnemies_1.json"));
    // The enemy kind stays configured and still spawns; it merely has no row to pay from.
    enemies[0]["Reward"] = nlohmann::json::array();
    setup.content["Json/MapEnemies_1.json"] = enemies.dump(1);
    testsupport::ExpectLog("REWARDS :: enemy kind 1 has no reward row for campfire level 1; it pays nothing");
    Boot();
    Unit* wolf = SpawnedEnemy(*game, 1);
    ASSERT_NE(wolf, nullptr);
    const double before = Coins();
    EXPECT_EQ(KillTheWolf(wolf), 1) << "its death played after the empty reward";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(game->Model<MapBattlesModel>().BattlesCount(), 0u);
}

// Nobody unlocked: no reference price, so no coins (never a NaN in storage), and the enemy's tree
// still goes on to its death.
TEST_F(Payouts, WithNobodyUnlockedABeatenEnemyPaysNothingAndStillDies) {
    // Goes in before Boot, so that the game starts from this one survivor. The two literals join
    // into a single JSON text.
    setup.saves["SurvivorsModelSave"] =
        R"({"survivors":[{"Id":0,"State":1,"Level":1,"CurrentExperience":0,"IsAssigned":false,"AssignedResource":0,)"
        R"("Abilities":[{"Type":0,"Level":2},{"Type":1,"Level":2},{"Type":2,"Level":2}]}],"campfire":1,"fresh":false})";
    Boot();
    // Confirms what the save is for. Price() must not be called in this test, since there is no
    // value to read.
    ASSERT_FALSE(game->Model<IRewardPrices>().ReferencePrice().has_value());
    Unit* wolf = SpawnedEnemy(*game, 1);
    ASSERT_NE(wolf, nullptr);
    const double before = Coins();
    EXPECT_EQ(KillTheWolf(wolf), 1);
    EXPECT_EQ(Coins(), before);
}

TEST_F(Payouts, ATappedSoulBurstsAndItsCoinsAreCreditedOnceBeforeTheParticlesLand) {
    setup.content.clear();
    Boot();
    auto& souls = game->Model<MapSoulsModel>();
    // Opens the gate for souls regardless of the game's own condition; together with the tutorial
    // event raised below this gets them spawning.
    souls.SetCanSpawnAnySoul([] { return true; });
    SurvivorSoulZone* zone = nullptr;
    for (auto* z : game->Game().Runtime().Scenes().FindObjectsOfType<SurvivorSoulZone>())
        if (z->_zoneID == 1) zone = z;
    ASSERT_NE(zone, nullptr);
    game->Model<TutorialModel>().OnTutorialCompleted.Raise(eTutorials::T2_ResourceSales);
    // Waits up to 4 s for two souls in zone 1. The soul taken afterwards is the first one found in
    // whichever zone is listed first.
    for (int i = 0; i < 40 && zone->Spawned().size() < 2; ++i) game->Advance(0.1);
    // The view is panned onto one, as a player would (the start view is close on the camp).
    auto& camera = game->Model<CameraController>();
    Unit* soul = nullptr;
    for (auto* z : game->Game().Runtime().Scenes().FindObjectsOfType<SurvivorSoulZone>())
        for (Unit* s : z->Spawned())
            if (!soul) soul = s;
    ASSERT_NE(soul, nullptr);
    camera.LookAtPoint(soul->Position());
    camera.FocusStop(true, true);
    game->Advance(0.1);
    // The same point, 1.1 above the soul's position, is tapped below, so this checks the very spot
    // that the tap must hit.
    const glm::vec3 p = camera.WorldToScreen(soul->Position() + glm::vec3(0.f, 1.1f, 0.f));
    const glm::vec2 size = camera.Lens().screenSize;
    // The point has to be in front of the camera and well inside the screen, in the middle 70 % of
    // the width and the middle half of the height. Otherwise the pointer is cleared, so that the
    // assertion reports it.
    if (!(p.z > 0.f && p.x > 0.15f * size.x && p.x < 0.85f * size.x && p.y > 0.25f * size.y && p.y < 0.75f * size.y)) soul = nullptr;
    ASSERT_NE(soul, nullptr) << "a soul in view";
    const MapSoul* record = souls.GetSoul(soul->UniqID);
    ASSERT_NE(record, nullptr);
    soul->Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(5.f, 5.f));  // more than one tap's worth, still one tap
    // Souls round up, unlike enemies: 20.4 would pay 21. Worked out before the tap, while the soul
    // and its record are surely there.
    const double expected = std::ceil(Price() * souls.GetRewradMultiplierForSoul(*record));
    const double before = Coins();
    int popped = 0;
    auto heard = souls.OnSoulClicked.Subscribe([&] { ++popped; });
    game->TapWorld(soul->Position() + glm::vec3(0.f, 1.1f, 0.f));
    // The game is not advanced between the tap and these checks, so the click, the return to the
    // pool and the credit do not wait for the particles.
    EXPECT_EQ(popped, 1);
    EXPECT_FALSE(soul->Object().ActiveSelf()) << "burst and back in the pool";
    EXPECT_DOUBLE_EQ(Coins() - before, expected) << "credited as the task ran";
    const auto bursts = [&] {
        int n = 0;
        // The comparison counts as 1 for a burst with that name and 0 for any other particle
        // system.
        for (auto* p : game->Game().Runtime().Scenes().FindObjectsOfType<engine::particles::ParticleSystem>())
            n += p->Object().Name() == "VFX_SoulExplosion";
        return n;
    };
    EXPECT_EQ(bursts(), 1) << "it burst";
    game->Advance(2.0);
    EXPECT_EQ(bursts(), 0) << "the burst went back to the pool";
    EXPECT_DOUBLE_EQ(Coins() - before, expected) << "the particles only animate the counter";
}

TEST_F(Payouts, ASoulWithoutARecordSaysSoPaysNothingAndStillBursts) {
    Boot();
    auto& souls = game->Model<MapSoulsModel>();
    souls.SetCanSpawnAnySoul([] { return true; });
    SurvivorSoulZone* zone = nullptr;
    for (auto* z : game->Game().Runtime().Scenes().FindObjectsOfType<SurvivorSoulZone>())
        if (z->_zoneID == 1) zone = z;
    ASSERT_NE(zone, nullptr);
    game->Model<TutorialModel>().OnTutorialCompleted.Raise(eTutorials::T2_ResourceSales);
    for (int i = 0; i < 40 && zone->Spawned().empty(); ++i) game->Advance(0.1);
    ASSERT_FALSE(zone->Spawned().empty());
    Unit* soul = zone->Spawned().front();
    // Takes the record away while the unit stays in the world, which leaves the reward step with a
    // soul it cannot look up.
    souls.UnregisterSoul(soul->UniqID, false);
    // Set up this late because the soul's id is part of the message, and still ahead of the hit
    // that brings it out.
    testsupport::ExpectLog("REWARDS :: soul " + std::to_string(soul->UniqID) + " has no record");
    const double before = Coins();
    // Hit directly and not tapped, so the camera does not have to be turned to it.
    soul->Controllers().Stats->HitUnit(2.f);
    game->Advance(0.05);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(soul->Object().ActiveSelf());
}

}  // namespace
}  // namespace campfire
