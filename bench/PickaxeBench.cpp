// The expedition's and the gear's hot paths: loot rolls, an equip with its totals, the fight's
// queue moves, and the gear record written and read back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/saves/SaveCodec.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProcessRoot.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "pickaxe/PickaxeBattleData.h"
#include "pickaxe/PickaxeLootGenerator.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"

namespace {

using namespace campfire;

// One headless game at the end of its start sequence, shared by the benchmarks that need one.
Game& BootedGame() {
    // The path is set up before the game because the game's initializer uses it. The process id in
    // the name keeps benchmarks running at the same time out of each other's saves.
    static const std::filesystem::path data = std::filesystem::temp_directory_path() / ("campfire-pickaxe-bench-" + std::to_string(::getpid()));
    // The first call boots the game and later calls return the same one. Call this ahead of a
    // timed loop, or the boot is measured. Whatever a benchmark adds to the game stays there for
    // the next.
    static std::unique_ptr<Game> game = [] {
        std::filesystem::remove_all(data);
        auto g = std::make_unique<Game>(GameOptions{.contentOverlay = CAMPFIRE_LOOPBACK_CONTENT, .dataDir = data, .acceptConsent = true});
        g->Runtime().SetLockstepWorkers(true);
        g->Start();
        // Ticks until the start sequence ends, and gives up after 2000 ticks so that a stuck start
        // cannot hang the run.
        for (int i = 0; i < 2000 && !g->StartSequenceFinished(); ++i) g->Tick(16667);
        return g;
    }();
    return *game;
}

GenerationInfo ShippedLikeGeneration() {
    GenerationInfo g;
    g.DropType = {{ePickaxeItemType::Shirt, 10.f}, {ePickaxeItemType::MeleeWeapon, 14.f}, {ePickaxeItemType::RangedWeapon, 14.f},
                  {ePickaxeItemType::Hat, 12.f},   {ePickaxeItemType::Jewelry, 10.f},    {ePickaxeItemType::Random, 10.f}};
    g.SpecialStat = {{eUnitStats::CritChance, 16.f}, {eUnitStats::Dodge, 12.f}, {eUnitStats::Stun, 10.f}, {eUnitStats::Regen, 10.f}};
    g.DropLevel = {{-1, 25.f}, {0, 50.f}, {1, 25.f}};
    g.StatMultipliers = {{eUnitStats::Health, 8.f}, {eUnitStats::Damage, 2.f}};
    g.StatRandomization = {{eUnitStats::Health, -0.1, 0.1}, {eUnitStats::Damage, -0.1, 0.1}, {eUnitStats::CritChance, -0.1, 0.2}};
    // Build comes after all the tables are filled; an entry added later would not have been there
    // for it to see.
    g.Build();
    return g;
}

// 100,000 loot rewards rolled, one iteration.
void BM_LootRewards100k(benchmark::State& state) {
    const GenerationInfo g = ShippedLikeGeneration();
    PickaxeLootGenerator::Inputs in;
    // The inputs hold a pointer to the generation tables, so g must live as long as in does.
    in.Generation = &g;
    in.LootIndex = 10;
    in.PlayerLevel = 5;
    in.PlayerMaxLevel = 10;
    in.RarityChances = {{ePickaxeRarity::Common, 60.f}, {ePickaxeRarity::Rare, 30.f}, {ePickaxeRarity::Epic, 10.f}};
    const std::map<eUnitStats, float> base{{eUnitStats::Health, 20.f}, {eUnitStats::Damage, 5.f}, {eUnitStats::CritChance, 3.f}};
    // The lambda holds base by reference and hands back a copy of the map, the same for each
    // rarity. When the generator asks for base stats, that copy is part of the measured roll.
    in.BaseStats = [&base](ePickaxeRarity) { return base; };
    // Seeded once, outside the loop: each run rolls the same sequence, but iterations go on
    // through it instead of repeating the same 100,000 pieces.
    engine::Random random(3);
    for (auto _ : state) {
        int pieces = 0;
        for (int i = 0; i < 100000; ++i) {
            const PickaxePlayerEquip piece = PickaxeLootGenerator::Generate(random, in);
            // The comparison adds 1 for a real piece and 0 for Undefined, so a full batch must
            // come to exactly 100,000.
            pieces += piece.Item != ePickaxeItems::Undefined;
            benchmark::DoNotOptimize(piece);
        }
        if (pieces != 100000) state.SkipWithError("a loot roll gave no piece");
    }
}
BENCHMARK(BM_LootRewards100k)->Unit(benchmark::kMillisecond);

// One equip over a worn piece of the same slot: the old piece's benefits out of the totals, the
// new one's in, and every event.
void BM_EquipWithTotals(benchmark::State& state) {
    auto& gear = BootedGame().Runtime().Injection().Get<GachaItemsModel>();
    // The gear belongs to the shared game and nothing here takes the two items out again. The
    // library may call this function several times to settle on an iteration count, and each call
    // adds another pair.
    GachaItem* a = gear.AddNewItem("helmet_epic_1");
    GachaItem* b = gear.AddNewItem("hat_rare_1");
    if (!a || !b) {
        state.SkipWithError("the shipped gear has no helmet_epic_1 or hat_rare_1");
        return;
    }
    // Taking turns makes each equip a real change: b first, then a, then b. Equipping the same
    // piece twice in a row would not move any benefits in or out of the totals.
    bool flip = false;
    for (auto _ : state) {
        GachaItem& next = flip ? *a : *b;
        gear.EquipItem(next);
        if (!next.IsEquipped()) state.SkipWithError("the equip did not take");
        flip = !flip;
    }
}
BENCHMARK(BM_EquipWithTotals)->Unit(benchmark::kNanosecond);

// 1,000 queue moves of a duel between two units that both keep their health.
void BM_QueueMoves1000(benchmark::State& state) {
    auto& scenes = BootedGame().Runtime().Scenes();
    auto make = [&scenes](eUnitType type) -> Unit& {
        auto& o = scenes.CreateObject("BenchFighter");
        // The object stays inactive while the component is added and its type set, so the unit
        // already has the right type when it becomes active.
        o.SetActive(false);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        o.SetActive(true);
        u.InitUnit();
        // The stats are reached through the controllers, so this comes after InitUnit. Both
        // fighters get the same health, and the loop only moves the queue, without striking a
        // blow.
        u.Controllers().Stats->SetStat(eUnitStats::Health, UnitStat(100.f));
        return u;
    };
    Unit& hero = make(eUnitType::SurvivorPickaxe);
    Unit& boss = make(eUnitType::Enemy);
    PickaxeBattleData fight(std::make_shared<PickaxeBattle>());
    fight.SetPlayer(&hero);
    fight.SetEnemy(&boss);
    // Both fighters are in place before the stage changes, and both report ready after it. The
    // loop then reads who attacks; a null there means the fight did not start and is reported as
    // an error.
    fight.SetToFightStage();
    fight.PlayerReady();
    fight.EnemyReady();
    for (auto _ : state) {
        Unit* first = fight.AttackingUnit();
        for (int i = 0; i < 1000; ++i) fight.MoveQueueForward();
        // An even number of moves between two fighters comes back to the first.
        if (!first || fight.AttackingUnit() != first) state.SkipWithError("the queue did not turn");
    }
}
BENCHMARK(BM_QueueMoves1000)->Unit(benchmark::kMicrosecond);

// The gear record of 1,000 items written and read back.
void BM_GachaSave1000RoundTrip(benchmark::State& state) {
    GachaItemsModelSave save;
    // The fields run through different cycles so that the items are not all alike. Item 13 is a
    // cap_1 of level 4 with 3.0 upgrade points.
    for (int i = 0; i < 1000; ++i) {
        GachaItemSave item;
        item.UniqueId = i;
        item.Id = i % 2 ? "cap_1" : "armor_epic_1";
        item.Level = 1 + i % 10;
        item.CurrentUpgradePoints = 0.5f * static_cast<float>(i % 7);
        item.Benefits = {1, 6};
        save.Items.push_back(item);
    }
    const SaveCodec& codec = SaveCodec::Of<GachaItemsModelSave>();
    std::string text;
    for (auto _ : state) {
        // Each writing starts from an empty text. Clearing a string keeps its memory in common
        // library implementations, so growing it is mostly paid in the first iteration.
        text.clear();
        codec.write(save, text);
        // A new record for each reading, so items from the last round cannot make the check pass.
        // Freeing its 1,000 items is part of the measured time.
        GachaItemsModelSave back;
        codec.read(text, back, nullptr);
        // The count and the last Id show that the reading got to the end of the list: item 999 is
        // odd, so its Id must be cap_1. The other fields are not compared.
        if (back.Items.size() != 1000 || back.Items.back().Id != save.Items.back().Id) state.SkipWithError("the record did not come back");
        benchmark::DoNotOptimize(back.Items.size());
    }
}
BENCHMARK(BM_GachaSave1000RoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
