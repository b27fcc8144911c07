/*
 * Boots the whole game on its island and drives what accompanies a deposit: its looks, the enemy
 * it can call and the soul it can leave as a tip. The helpers go from the deposits model to a
 * deposit and on to its scene view, and the tests then act on that view and check the models, the
 * scene and the save text. Time moves only through Advance, so a test acts, advances and then
 * checks, and the lengths of the advances carry meaning. Each test boots its own game, and content
 * or saves have to be put into the setup before that boot.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ResourcesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/world/EconomyGame.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/core/Unit.h"
#include "units/core/UnitMove.h"
#include "units/core/UnitStats.h"
#include "units/deposits/DepositDefaultTips.h"
#include "units/deposits/DepositEnemySpawner.h"
#include "units/deposits/UnitResourceDeposit.h"
#include "units/drops/WorldStorageItemDrop.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/taps/UnitSoulTap.h"
#include "world/deposits/MapDepositesModel.h"
#include "world/drops/WorldStorageIncome.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/deposits/BasicResourceVisuals.h"
#include "world/deposits/TreeDeposit.h"
#include "world/souls/MapSoulsModel.h"
#include "tests/harness/SlimeAttackFlag.h"

namespace campfire {
namespace {

using testing::TestGame;

// The shipped island, with every second deposit emptied in zone 1 calling an enemy.
std::unique_ptr<TestGame> OnTheIsland(economy_testing::EconomyGame& setup, int trigger = 2) {
    // A trigger of 0 skips the patch, so zone 1 keeps the value the content ships with. Tests that
    // need no called enemy, or bring one back from a save, pass 0.
    if (trigger > 0) {
        auto maps = nlohmann::json::parse(*engine::Assets(Game::DefaultContentDir()).ReadText("Json/MapsConfig.json"));
        for (auto& zone : maps[0]["Zones"])
            if (zone["Index"] == 1) zone["DepositEnemiesTrigger"] = trigger;
        // The patched text has to be in the setup before Boot, which is where the game is made
        // from it.
        setup.content["Json/MapsConfig.json"] = maps.dump(1);
    }
    auto game = setup.Boot();
    // Eight seconds of game time pass before a test gets the game, so the deposits' views are
    // there to be looked up.
    game->Advance(8.0);
    return game;
}

// The enemies deposits called (the island's fixed spawners keep their own beyond zone 1).
std::vector<const MapEnemy*> DepositEnemies(const MapEnemiesModel& enemies) {
    // The offset separates the two sorts of enemy by id alone: the tree with id 1 calls enemy
    // 3001, while an id below the offset is left out. The pointers are borrowed from the model's
    // list, so they must not be used once an enemy has left it.
    std::vector<const MapEnemy*> out;
    for (const auto& e : enemies.ActiveEnemies())
        if (e->UniqID >= DepositEnemySpawner::kIdOffset) out.push_back(e.get());
    return out;
}

// The type and the id must both match. Returns null when the model lists no such deposit, which
// the last test uses to see one leave. The model keeps ownership.
MapDeposit* Registered(TestGame& game, eResourceDeposit type, int id) {
    for (const auto& d : game.Model<MapDepositesModel>().ActiveDeposits())
        if (d->DepositType == type && d->DepositUniqId() == id) return d.get();
    return nullptr;
}

// Null means either that the deposit is not registered or that its view is not a
// BasicResourceDeposit. Tests that use the result without a check rely on that id being on the
// map.
BasicResourceDeposit* View(TestGame& game, eResourceDeposit type, int id) {
    auto* deposit = Registered(game, type, id);
    return deposit ? dynamic_cast<BasicResourceDeposit*>(deposit->View()) : nullptr;
}

// Gathers the deposit down to nothing, a unit at a time, as a survivor's task would.
std::vector<int> GatherAll(TestGame& game, BasicResourceDeposit& deposit, eResourceItem resource, engine::Component* striker) {
    // The result lists the looks passed through, without repeats in a row. A deposit that is
    // already empty gives an empty list, so back() on the result needs at least one unit in stock.
    auto& model = game.Model<MapDepositesModel>();
    std::vector<int> looks;
    while (deposit.DepositData()->GetProgression().first > 0) {
        deposit.OnAnimationHitBy(striker);
        // This call takes the unit out of the model, and with it the loop comes to its end. The
        // view is told of the hit before it and of the collected unit after it.
        model.CollectFromDeposit(deposit.DepositType(), deposit.UniqID(), resource, 1);
        deposit.OnResourceCollected();
        // The look is read after the unit is gone and kept only when it differs from the last one:
        // readings of 3, 3, 2, 2 become {3, 2}. A leading 3 therefore means that the first unit
        // taken did not yet change the full look.
        if (looks.empty() || looks.back() != deposit._visuals->LastLevel()) looks.push_back(deposit._visuals->LastLevel());
        game.Advance(0.02);
    }
    return looks;
}

// Opens the way for tips: the general condition becomes one that is always true, and the zone
// limit is applied afresh. The tip test repeats this after skipping a cooldown.
void AllowSouls(TestGame& game) {
    auto& souls = game.Model<MapSoulsModel>();
    souls.SetCanSpawnAnySoul([] { return true; });
    souls.ApplyCampfireZoneLimit(1);
}

// Runs the whole chain through real gathering with a trigger of 2. The rocks are emptied first and
// count as one, the tree second and calls the enemy, so the count belongs to the zone and not to a
// kind of deposit.
TEST(DepositsOnTheIsland, ATreeGatheredToNothingDropsItsLooksAndEveryNthEmptiedDepositCallsAnEnemy) {
    economy_testing::EconomyGame setup;
    auto game = OnTheIsland(setup);
    auto* tree = View(*game, eResourceDeposit::Tree, 1);
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(dynamic_cast<TreeDeposit*>(tree), nullptr) << "the map gives the tree its kind's view";
    ASSERT_NE(tree->_visuals, nullptr);
    EXPECT_EQ(tree->_visuals->LastLevel(), 3);
    EXPECT_TRUE(tree->Object().Find("Look/Look3")->ActiveSelf());
    EXPECT_FALSE(tree->Object().Find("Look/Look0")->ActiveSelf());

    auto& enemies = game->Model<MapEnemiesModel>();
    auto* rocks = View(*game, eResourceDeposit::Rocks, 9);
    ASSERT_NE(rocks, nullptr);
    EXPECT_EQ(GatherAll(*game, *rocks, eResourceItem::Stone, nullptr).back(), 0);
    EXPECT_TRUE(DepositEnemies(enemies).empty()) << "the first emptied deposit of the zone calls nobody";

    const auto looks = GatherAll(*game, *tree, eResourceItem::Wood, nullptr);
    // The tree passes through each look in turn, with none skipped on the way from full to empty.
    EXPECT_EQ(looks, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_TRUE(tree->Object().Find("Look/Look0")->ActiveSelf());
    EXPECT_FALSE(tree->Object().Find("Look/Look3")->ActiveSelf());

    // Another tree heard the same cooldown event and ignored it.
    auto* otherTree = View(*game, eResourceDeposit::Tree, 2);
    EXPECT_EQ(otherTree->_visuals->LastLevel(), 3);
    EXPECT_FALSE(otherTree->_spawner->HasSpawnedEnemy());

    // The second one: its enemy carries the tree's id + 3000.
    ASSERT_EQ(DepositEnemies(enemies).size(), 1u);
    EXPECT_EQ(DepositEnemies(enemies)[0]->UniqID, 3001);
    auto* spawner = dynamic_cast<DepositEnemySpawner*>(tree->_spawner);
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(spawner->HasSpawnedEnemy());
    Unit* enemy = spawner->SpawnedUnit();
    EXPECT_EQ(enemy->UniqID, 3001);
    EXPECT_TRUE(enemy->IsInitialized());
    EXPECT_LT(glm::distance(enemy->Position(), tree->WorldPosition()), 5.01f);
    // The save is read from disk, so the game gets 0.6 seconds to write it after the enemy
    // appeared.
    game->Advance(0.6);
    EXPECT_TRUE(game->SaveOnDisk("MapEnemiesModellSave").Contains("\"id\":3001"));

    // The enemy's coins jump out of it and fly back into it (nobody beat it), then "+N" rises;
    // it stands still meanwhile, so that the road is measured from where it stands.
    auto* brain = enemy->Object().GetComponent<UnitBehaviorTree>();
    ASSERT_NE(brain, nullptr);
    brain->DisableBehaviour();
    const auto* resources = game->Model<ConfigsProviderService>().Get<ResourcesAssetsConfig>();
    ASSERT_NE(resources, nullptr);
    auto& pool = game->Model<IPoolService>();
    auto& assets = game->Game().Runtime().GetAssets();
    auto* drop = pool.GetOrCreateObjectComponent<WorldStorageItemDrop>(assets.LoadTemplate("Templates", resources->WorldStorageItemDrop_Soft), true);
    auto* label = pool.GetOrCreateObjectComponent<WorldStorageIncome>(assets.LoadTemplate("Templates", resources->WorldStorageUnload), true);
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(label, nullptr);
    // The drop needs its unit before Animate, because the jump starts from that unit and, with no
    // attacker, the flight ends there too.
    drop->Init(enemy);
    bool landed = false, finished = false;
    glm::vec3 landedAt(0.f);
    // The callback holds the test's locals by reference, so the landing and the label's end must
    // both happen while the test still runs. The position is noted before the drop goes back to
    // the pool, where it may be reused.
    drop->Animate({1.f, 0.f, 1.f}, 0.f, [&] {
        landed = true;
        landedAt = drop->GetTransform().Position();
        pool.Store(drop);
        label->Show("IconCoin", 12, 0.f, [&] { finished = true; });
        label->LinkTo(enemy->GetTransform(), {0.f, 2.5f, 0.f});
    });
    // The checks bracket the drop's path: at 1.3 seconds it lies beside the enemy, at 1.8 it has
    // not landed yet, at 2.1 it has.
    game->Advance(1.3);
    EXPECT_NEAR(glm::distance(drop->GetTransform().Position(), enemy->Position() + glm::vec3(1.f, 0.f, 1.f)), 0.f, 1e-3f) << "jumped beside it";
    game->Advance(0.5);
    EXPECT_FALSE(landed);
    game->Advance(0.3);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(glm::distance(landedAt, enemy->Position()), 0.f, 1e-3f);
    EXPECT_EQ(label->Text(), "+12");
    // The label was shown somewhere between 1.8 and 2.1 seconds, so it is now 0.8 to 1.1 seconds
    // old and must be part faded without having called back.
    game->Advance(0.8);
    EXPECT_GT(label->Alpha(), 0.f);
    EXPECT_LT(label->Alpha(), 1.f);
    EXPECT_FALSE(finished);
    game->Advance(1.0);
    EXPECT_TRUE(finished);

    // Killed, it leaves the zone and its save once its tree has played its death.
    brain->EnableBehaviour();
    auto& stats = *enemy->Controllers().Stats;
    // One point more than the current health, so the blow kills whatever health the enemy was
    // given.
    stats.HitUnit(stats.GetStat(eUnitStats::Health).Current + 1.f);
    EXPECT_TRUE(spawner->HasSpawnedEnemy()) << "still dying";
    game->Advance(2.5);
    EXPECT_FALSE(spawner->HasSpawnedEnemy());
    EXPECT_TRUE(DepositEnemies(enemies).empty());
    // Death removes the save as well, so this enemy would not return on the next start. The test
    // below shows the other way out, where the save is kept.
    EXPECT_EQ(enemies.GetEnemySave(3001), nullptr);
}

// With a trigger of 1 each tick is enough to call an enemy, so only the enemy already out can hold
// back the second and third. All three still count, which gives 3 triggers and one enemy.
TEST(DepositsOnTheIsland, TwoTicksWithAnEnemyOutCallNoSecondOneButBothCountAndASavedEnemyComesBack) {
    economy_testing::EconomyGame setup;
    auto game = OnTheIsland(setup, 1);
    auto* tree = View(*game, eResourceDeposit::Tree, 2);
    ASSERT_NE(tree, nullptr);
    auto* spawner = dynamic_cast<DepositEnemySpawner*>(tree->_spawner);
    auto& enemies = game->Model<MapEnemiesModel>();
    // Tick is called directly, so the spawner is tested without emptying the tree first.
    spawner->Tick();
    ASSERT_TRUE(spawner->HasSpawnedEnemy());
    spawner->Tick();
    spawner->Tick();
    EXPECT_EQ(DepositEnemies(enemies).size(), 1u);
    EXPECT_EQ(enemies.Zone(1)->DepositsWasTriggered, 3);
    game->Advance(0.6);
    const auto saved = game->SaveOnDisk("MapEnemiesModellSave").Text();
    EXPECT_NE(saved.find("\"id\":3002"), std::string::npos);
    // The first game is torn down before the second one boots. The save text was copied out
    // beforehand and outlives it.
    game.reset();

    // The next start: the enemy alive at the last save is back without any trigger.
    economy_testing::EconomyGame again;
    again.saves["MapEnemiesModellSave"] = saved;
    auto reloaded = OnTheIsland(again, 0);
    auto& back = reloaded->Model<MapEnemiesModel>();
    ASSERT_EQ(DepositEnemies(back).size(), 1u);
    EXPECT_EQ(DepositEnemies(back)[0]->UniqID, 3002);
    // The enemy comes back but the zone's count does not: it stood at 3 in the first game and
    // starts at 0 here.
    EXPECT_EQ(back.Zone(1)->DepositsWasTriggered, 0);

    // The map goes away with the enemy out: the save stays, the live list and its slot do not.
    auto* view = View(*reloaded, eResourceDeposit::Tree, 2);
    view->Object().Destroy();
    // Destruction is given a moment of game time to take effect before the lists are checked.
    reloaded->Advance(0.1);
    EXPECT_TRUE(DepositEnemies(back).empty());
    EXPECT_EQ(back.Zone(1)->EnemiesWasSpawned, 0);
    // Losing the deposit's object is not a death: the slot is freed and the save remains, so the
    // enemy can return with the map.
    EXPECT_NE(back.GetEnemySave(3002), nullptr);
}

TEST(DepositsOnTheIsland, AnEnemyOfAKindNobodyConfiguredIsNotCalledAndHoldsNoSlot) {
    economy_testing::EconomyGame setup;
    // A complete unit template with the id 99, which no enemy configuration knows. The unit can be
    // built from it, so the refusal comes from the missing kind and not from a broken template.
    setup.content["Templates/Enemy_Ghost.json"] = R"({"name": "Enemy_Ghost", "components": [
        {"type": "Unit", "_unitID": 99, "_unitType": 5000, "Move": ".", "Animate": ".", "Stats": ".", "Objects": ".", "Resources": ".",
         "Emoji": ".", "Info": ".", "Interactions": ".", "Healthbar": ".", "Audio": "."},
        {"type": "UnitMove"}, {"type": "UnitAnimate"}, {"type": "UnitStats"}, {"type": "UnitObjects"}, {"type": "UnitResources"},
        {"type": "UnitEmoji"}, {"type": "UnitInfo"}, {"type": "UnitInteractions"}, {"type": "UnitHealthbar"}, {"type": "UnitAudio"}]})";
    // The default and the list for zone 1 both name this template, so whichever of them the choice
    // falls on, the spawner meets the unknown kind.
    setup.content["Configs/EnemiesAssetsConfig.json"] =
        R"({"class": "EnemiesAssetsConfig", "DefaultEnemy": "Enemy_Ghost", "EnemiesForZones": [{"ZoneID": 1, "Units": ["Enemy_Ghost"]}]})";
    auto game = OnTheIsland(setup, 1);
    auto* spawner = dynamic_cast<DepositEnemySpawner*>(View(*game, eResourceDeposit::Tree, 4)->_spawner);
    ASSERT_NE(spawner, nullptr);
    spawner->Tick();
    EXPECT_FALSE(spawner->HasSpawnedEnemy());
    EXPECT_TRUE(game->Logged("enemy kind 99"));
    auto& enemies = game->Model<MapEnemiesModel>();
    EXPECT_TRUE(DepositEnemies(enemies).empty());
    // A refused call must give back whatever it took. If the count stayed at 1, failed calls would
    // use up the zone's slots with no enemy to show for them.
    EXPECT_EQ(enemies.Zone(1)->EnemiesWasSpawned, 0);
    EXPECT_TRUE(enemies.CanSpawnEnemyInZone(1));
}

// Takes one deposit's tip through its states in order: blocked by an attack, delayed by one,
// tapped, shown, hidden, brought back and finally lost with the deposit. Each part starts from
// what the one before left behind, so the order matters.
TEST(DepositsOnTheIsland, ASoulTipAppearsHidesFromSlimesComesBackAndLeavesTheModelWhenItsDepositGoes) {
    economy_testing::EconomyGame setup;
    auto game = OnTheIsland(setup, 0);
    AllowSouls(*game);
    auto& souls = game->Model<MapSoulsModel>();
    auto& slimes = game->Model<MapSlimesModel>();
    auto* rocks = View(*game, eResourceDeposit::Rocks, 10);
    auto* tips = dynamic_cast<DepositDefaultTips*>(rocks->_tips);
    ASSERT_NE(tips, nullptr);

    // While slimes attack nothing appears, whatever the roll.
    testing::MarkSlimeAttack(slimes, true);
    tips->TryTriggerTipSpawn();
    // A tenth of a second is about six frames at 60 a second, past the three a soul waits, so its
    // absence is due to the attack and not to the delay.
    game->Advance(0.1);
    EXPECT_EQ(tips->ActiveSoul(), nullptr);
    testing::MarkSlimeAttack(slimes, false);
    game->Advance(0.1);
    EXPECT_EQ(tips->ActiveSoul(), nullptr) << "no soul was out, so none comes back";

    // Slimes arriving during the three frames before a soul shows: it waits for them to go.
    tips->TryTriggerTipSpawn();
    testing::MarkSlimeAttack(slimes, true);
    game->Advance(0.1);
    EXPECT_EQ(tips->ActiveSoul(), nullptr);
    testing::MarkSlimeAttack(slimes, false);
    game->Advance(0.1);
    ASSERT_NE(tips->ActiveSoul(), nullptr);
    // The tap ends this soul, so the next part starts with none out. The cooldown it leaves is
    // skipped and the permission renewed before another is asked for.
    tips->ActiveSoul()->Object().GetComponent<UnitSoulTap>()->Clicked();
    game->Advance(0.02);  // the soul's tree pays and ends it
    souls.SkipCooldown();
    game->Advance(0.2);
    AllowSouls(*game);

    tips->TryTriggerTipSpawn();
    game->Advance(1.0 / 60.0);
    EXPECT_EQ(tips->ActiveSoul(), nullptr) << "three frames first";
    // Five frames have now passed in all, beyond the three of the delay but early enough to catch
    // the soul still growing to full scale.
    game->Advance(4.0 / 60.0);
    Unit* soul = tips->ActiveSoul();
    ASSERT_NE(soul, nullptr);
    EXPECT_EQ(souls.ActiveSoulsOnMap(), 1);
    // One soul out fills the zone, so a second is refused until this one leaves.
    EXPECT_FALSE(souls.CanSpawnSoulInZone(0));
    EXPECT_LT(soul->GetTransform().LocalScale().x, 1.f);
    game->Advance(0.3);
    EXPECT_EQ(soul->GetTransform().LocalScale(), glm::vec3(1.f));

    // An attack takes it away over a quarter second; its end brings it back without a new roll.
    testing::MarkSlimeAttack(slimes, true);
    // After 0.15 seconds the quarter second is not over and the same soul is still out; after 0.3
    // it is gone.
    game->Advance(0.15);
    EXPECT_EQ(tips->ActiveSoul(), soul);
    game->Advance(0.15);
    EXPECT_EQ(tips->ActiveSoul(), nullptr);
    // This flag remembers that a soul was hidden by the attack, and so decides that one returns
    // afterwards. A tapped soul leaves it false, as the next test checks.
    EXPECT_TRUE(tips->HadSlime());
    souls.SkipCooldown();
    game->Advance(0.2);
    AllowSouls(*game);
    testing::MarkSlimeAttack(slimes, false);
    game->Advance(0.2);
    ASSERT_NE(tips->ActiveSoul(), nullptr) << "back after the attack";
    soul = tips->ActiveSoul();
    EXPECT_TRUE(soul->Object().ActiveInHierarchy());

    // The deposit goes with its soul out: the souls model forgets the soul and frees the slot.
    const int before = souls.Zone(0)->SoulsWasSpawned;
    rocks->Object().Destroy();
    game->Advance(0.1);
    EXPECT_EQ(souls.ActiveSoulsOnMap(), 0);
    EXPECT_EQ(souls.Zone(0)->SoulsWasSpawned, before - 1);
    EXPECT_FALSE(soul->Object().ActiveSelf()) << "back in the pool";
}

// The second round runs after the first soul went back to the pool, so a tap that works only on a
// newly made soul would fail there.
TEST(DepositsOnTheIsland, ATappedSoulLeavesForItsCooldownAndAPooledSoulCanBeTappedAgain) {
    economy_testing::EconomyGame setup;
    setup.tutorialsLeft = {2};  // the soul zones' gate (the sales tutorial) stays shut: only the tips' souls appear
    auto game = OnTheIsland(setup, 0);
    AllowSouls(*game);
    auto& souls = game->Model<MapSoulsModel>();
    auto* tips = dynamic_cast<DepositDefaultTips*>(View(*game, eResourceDeposit::Herbs, 13)->_tips);
    ASSERT_NE(tips, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Without this the second round would fall into the cooldown that the first tap started.
        souls.SkipCooldown();
        game->Advance(0.2);
        tips->TryTriggerTipSpawn();
        game->Advance(0.1);
        Unit* soul = tips->ActiveSoul();
        ASSERT_NE(soul, nullptr);
        soul->Object().GetComponent<UnitSoulTap>()->Clicked();
        game->Advance(0.02);  // the soul's tree pays and ends it
        EXPECT_EQ(tips->ActiveSoul(), nullptr);
        EXPECT_FALSE(tips->HadSlime());
        EXPECT_EQ(souls.ActiveSoulsOnMap(), 0);
        EXPECT_FALSE(soul->Object().ActiveSelf());
    }

    // A deposit whose enemy is out leaves no soul.
    auto* tree = View(*game, eResourceDeposit::Tree, 3);
    auto* treeTips = dynamic_cast<DepositDefaultTips*>(tree->_tips);
    auto* spawner = dynamic_cast<DepositEnemySpawner*>(tree->_spawner);
    // The result is dropped; the call matters for what it leaves in the model under this spawner's
    // enemy id, which Init then finds and turns into a live enemy without any trigger.
    game->Model<MapEnemiesModel>().GetCooldownData(spawner->DepositUnitID());
    spawner->Init(tree);  // a saved enemy comes back
    ASSERT_TRUE(spawner->HasSpawnedEnemy());
    souls.SkipCooldown();
    game->Advance(0.2);
    // Cooldown and permission are dealt with by now, so the enemy standing out is what keeps the
    // soul away.
    treeTips->TryTriggerTipSpawn();
    game->Advance(0.1);
    EXPECT_EQ(treeTips->ActiveSoul(), nullptr);
}

// Follows the rabbit through one cycle: alive, caught away from its deposit, gathered as a
// carcass, then alive again when the cooldown ends.
TEST(DepositsOnTheIsland, AnAnimalStartsDeadOnAPartStockAndComesBackAtItsDepositWithOneHealth) {
    economy_testing::EconomyGame setup;
    auto game = OnTheIsland(setup, 0);
    auto* rabbit = dynamic_cast<UnitResourceDeposit*>(View(*game, eResourceDeposit::Rabbit, 16));
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(rabbit->_unit, nullptr);
    EXPECT_FALSE(rabbit->IsDead());
    EXPECT_FALSE(rabbit->_meatStorage->ActiveSelf());
    EXPECT_EQ(rabbit->_unit->Controllers().Stats->GetStat(eUnitStats::Speed).Current, 2.f);

    // The animal is moved two units off so that its place and the deposit's differ. The carcass
    // must lie at the deposit's x plus 2, while the returning animal must stand at the deposit
    // itself.
    rabbit->_unit->GetTransform().SetPosition(rabbit->WorldPosition() + glm::vec3(2.f, 0.f, 0.f));
    rabbit->PacifyResource(nullptr);
    EXPECT_TRUE(rabbit->IsDead());
    EXPECT_TRUE(rabbit->_meatStorage->ActiveSelf());
    EXPECT_FALSE(rabbit->_unit->Object().ActiveSelf());
    EXPECT_NEAR(rabbit->_meatStorage->GetTransform().Position().x, rabbit->WorldPosition().x + 2.f, 1e-4f);
    GatherAll(*game, *rabbit, eResourceItem::Food, nullptr);
    // The cooldown is read only after the stock is gone, because emptying the deposit is what
    // starts it. The extra 0.2 seconds below carry the game safely past its end.
    const float cooldown = rabbit->DepositData()->CooldownLeft();
    ASSERT_GT(cooldown, 0.f);
    game->Advance(cooldown + 0.2);
    EXPECT_FALSE(rabbit->IsDead());
    EXPECT_FALSE(rabbit->_meatStorage->ActiveSelf());
    EXPECT_TRUE(rabbit->_unit->Object().ActiveSelf());
    EXPECT_NEAR(glm::distance(rabbit->_unit->Position(), rabbit->WorldPosition()), 0.f, 1e-4f);
    EXPECT_EQ(rabbit->_unit->Controllers().Stats->GetStat(eUnitStats::Health).Max, 1.f);
    EXPECT_EQ(rabbit->_visuals->LastLevel(), rabbit->_visuals->MaxLevel()) << "the full look is back";
}

// Nothing is gathered here: the looks must follow from the loaded stock alone, at start.
TEST(DepositsOnTheIsland, ASavedIslandShowsEachDepositInTheLookOfItsStock) {
    // The prepared save behind the screenshots: part-gathered and emptied deposits near the camp.
    testing::TestGame::Options options;
    options.preparedData = {"DepositLooks"};
    auto game = TestGame::BootOnTheIsland(std::move(options));
    struct Case {
        eResourceDeposit type;
        int id, look;
    };
    // Look 3 is the full one and 0 the emptied one, so trees 1 to 4 cover all four: 2, 0, 1 and 3.
    for (const Case& c : {Case{eResourceDeposit::Tree, 1, 2}, Case{eResourceDeposit::Tree, 2, 0}, Case{eResourceDeposit::Tree, 3, 1}, Case{eResourceDeposit::Tree, 4, 3},
                          Case{eResourceDeposit::Rocks, 9, 2}, Case{eResourceDeposit::Rocks, 10, 0}, Case{eResourceDeposit::Rocks, 11, 1},
                          Case{eResourceDeposit::Herbs, 13, 1}, Case{eResourceDeposit::Herbs, 14, 0}}) {
        auto* view = View(*game, c.type, c.id);
        ASSERT_NE(view, nullptr) << c.id;
        EXPECT_EQ(view->_visuals->LastLevel(), c.look) << c.id;
        // The number alone could be right while the scene shows something else, so the matching
        // child, such as Look/Look2 for tree 1, must be active too.
        EXPECT_TRUE(view->Object().Find("Look/Look" + std::to_string(c.look))->ActiveSelf()) << c.id;
    }
    // The rabbit was caught before the save: it starts dead, its carcass out.
    auto* rabbit = dynamic_cast<UnitResourceDeposit*>(View(*game, eResourceDeposit::Rabbit, 16));
    ASSERT_NE(rabbit, nullptr);
    EXPECT_TRUE(rabbit->IsDead());
    EXPECT_TRUE(rabbit->_meatStorage->ActiveSelf());
    EXPECT_FALSE(rabbit->_unit->Object().ActiveSelf());
    // The enemy the third tree had called is back beside it.
    auto* spawner = dynamic_cast<DepositEnemySpawner*>(View(*game, eResourceDeposit::Tree, 3)->_spawner);
    ASSERT_TRUE(spawner->HasSpawnedEnemy());
    EXPECT_EQ(spawner->SpawnedUnit()->UniqID, 3003);
}

TEST(DepositsOnTheIsland, ADepositNobodyGaveAContextStillLeavesTheModelWhenDestroyed) {
    economy_testing::EconomyGame setup;
    auto game = OnTheIsland(setup, 0);
    auto* scene = game->Game().Runtime().Scenes().ActiveScene();
    ASSERT_NE(scene, nullptr);
    auto& object = game->Game().Runtime().Scenes().CreateObject("Stray");
    object.GetTransform().SetPosition({1.f, 0.f, 1.f});
    // The kind, id and zone are filled in before the next Advance, during which the deposit
    // registers itself under them. Set later, they would miss the lookup for id 999.
    auto& stray = object.AddComponent<TreeDeposit>();
    stray._depositType = eResourceDeposit::Tree;
    stray._uniqId = 999;
    stray._zone = 1;
    game->Advance(0.1);
    ASSERT_NE(Registered(*game, eResourceDeposit::Tree, 999), nullptr);
    // Registration works without a context, so leaving the model must not depend on one either.
    EXPECT_EQ(stray.Context(), nullptr);
    EXPECT_TRUE(game->Logged("not listed by the map's initialiser"));
    object.Destroy();
    game->Advance(0.1);
    EXPECT_EQ(Registered(*game, eResourceDeposit::Tree, 999), nullptr);
}

}  // namespace
}  // namespace campfire
