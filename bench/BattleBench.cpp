// A fight on the map: 8 survivors and 4 enemies taking turns, while 6 more enemies search for
// survivors they can see but not reach (each asking 3 paths a tick), one frame per iteration.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/support/UnitLookups.h"
#include "engine/core/Runtime.h"
#include "engine/core/Subscription.h"
#include "engine/di/ProcessRoot.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMarkers.h"
#include "engine/nav/NavWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "units/UnitsBindings.h"
#include "units/ai/UnitBehaviorTree.h"
#include "units/ai/UnitBehaviourTrees.h"
#include "units/battles/BattleController.h"
#include "units/battles/MapBattlesModel.h"
#include "units/core/Unit.h"
#include "units/core/UnitAiVariables.h"
#include "units/core/UnitInfo.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/presentation/UnitInteractions.h"

namespace {

using namespace campfire;

// Spawn gives this to survivors only, so they count as alive whatever their health.
class AliveInfo : public UnitInfo {
public:
    bool IsAlive() const override { return true; }
};

// The Selector tries its branches in order: fight, else leave a battle still engaged in, else wait
// one frame. That last wait gives Repeat a branch that takes time when there is nothing to fight.
// Spawn picks this tree by its file name, "SurvivorSide".
constexpr const char* kSurvivorSide = R"({"root": {"type": "Repeat", "children": [{"type": "Selector", "children": [
  {"type": "Sequence", "abort": "Self", "children": [
    {"type": "EngagedInBattle"}, {"type": "CanFight"}, {"type": "AnyEnemyAlive"},
    {"type": "Parallel", "children": [
      {"type": "CheckForNewSurvivors"},
      {"type": "Sequence", "children": [
        {"type": "CheckTargetUnit"},
        {"type": "ForceSuccess", "children": [{"type": "Selector", "children": [{"type": "CheckPosition"}, {"type": "MoveToPoint"}]}]},
        {"type": "WaitForTargetToStop"}, {"type": "BattleLookAtTarget"}, {"type": "WaitForStabQueue"},
        {"type": "ForceSuccess", "children": [{"type": "Sequence", "children": [
          {"type": "EffectsAttackStart"}, {"type": "BattleAttack"}, {"type": "ForceSuccess", "children": [{"type": "EffectsAttackEnd"}]},
          {"type": "BattleMoveQueue"}]}]}]}]}]},
  {"type": "Sequence", "children": [{"type": "EngagedInBattle"}, {"type": "ExitBattle"}]},
  {"type": "WaitFrame", "_count": 1}]}]}})";

// Owns all that a fight needs: a temporary content folder, the runtime, the models bound into it
// and a map with ground and wall. Build it first, then call Spawn for each unit.
struct World {
    // The process id keeps two benchmarks running at once out of each other's folder.
    std::filesystem::path content = std::filesystem::temp_directory_path() / ("campfire-battle-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<UnitsModel> units = std::make_shared<UnitsModel>();
    std::shared_ptr<UnitBehaviourTrees> trees;
    std::shared_ptr<MapBattlesModel> battles;

    // The order matters: tree files are written before the runtime opens the folder, and models
    // are bound before any unit is spawned.
    World() {
        std::filesystem::create_directories(content / "BehaviourTrees");
        std::filesystem::copy_file(Game::DefaultContentDir() / "BehaviourTrees" / "Enemy.json", content / "BehaviourTrees" / "Enemy.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the runtime starts.
        std::ofstream(content / "BehaviourTrees" / "SurvivorSide.json") << kSurvivorSide;
        std::ofstream(content / "BehaviourTrees" / "Search.json") << R"({"root": {"type": "Repeat", "children": [{"type": "NoSurvivorTarget"}]}})";
        // At 60 frames a second this wait lasts about 19 days, so a holding unit never gets past
        // it.
        std::ofstream(content / "BehaviourTrees" / "Hold.json") << R"({"root": {"type": "WaitFrame", "_count": 100000000}})";
        rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.contentRoot = content, .seed = 5, .workerThreads = 1});
        rt->Injection().BindValue<UnitsModel>(*units, units);
        BindUnitLookups(*rt);
        trees = std::make_shared<UnitBehaviourTrees>(rt->GetAssets());
        RegisterUnitTasks(trees->Tasks());
        rt->Injection().BindValue<UnitBehaviourTrees>(*trees, trees);
        MapCommonJson common;
        common.BattleSurvivorsCallRadius = 12.f;
        // The model gets a plain pointer to units, which is declared earlier and therefore
        // outlives battles when members are destroyed.
        battles = std::make_shared<MapBattlesModel>(units.get(), common);
        rt->Injection().BindValue<MapBattlesModel>(*battles, battles);
        auto& ground = rt->Scenes().CreateObject("Ground");
        // Objects stay inactive while components are added and filled in, so activation finds them
        // complete.
        ground.SetActive(false);
        ground.AddComponent<engine::render::MeshRenderer>().SetShape("quad", engine::render::MeshParams{.numbers = {{"width", 80.f}, {"depth", 80.f}}});
        ground.AddComponent<engine::nav::NavSurface>();
        ground.SetActive(true);
        // A long wall the searchers see across but cannot walk round within twice their range.
        auto& wall = rt->Scenes().CreateObject("Wall");
        wall.SetActive(false);
        auto& block = wall.AddComponent<engine::nav::NavObstacle>();
        // Centre and size put the wall at x from -30 to 30 and z from 19.8 to 20.2, between the
        // searchers at z 18.5 and the holding survivors at z 22. Even from x = 5 the way round is
        // 25 out and 28 back to x = 2, far above 16.
        block.center = {0.f, 1.f, 20.f};
        block.size = {60.f, 2.f, 0.4f};
        wall.SetActive(true);
        // Runs after both objects are active, so that ground and wall are there to be built from.
        engine::nav::NavWorld::Of(*rt).BuildFromScenes(rt->Scenes());
    }
    ~World() {
        // Without this reset the runtime would go last, after the models declared below it. The
        // folder is removed only once the runtime is gone.
        rt.reset();
        std::filesystem::remove_all(content);
    }

    // Sets up one unit: components and tree name while inactive, then activation, InitUnit and
    // finally the stats. The returned reference belongs to the scene object, so it must not be
    // used after the runtime is reset.
    Unit& Spawn(eUnitType type, int config, glm::vec3 at, const char* tree, float health, float damage, float aggro) {
        auto& o = rt->Scenes().CreateObject("Unit");
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        auto& u = o.AddComponent<Unit>();
        u.UnitType = type;
        u.ConfigID = config;
        if (type == eUnitType::Survivor) u._modules.Info = &o.AddComponent<AliveInfo>();
        auto& spots = o.AddComponent<UnitInteractions>();
        spots._interactionRange = 0.6f;
        // Six places about 1 unit from the centre; the two diagonals, at about 0.99, are both on
        // the +z side.
        spots._interactionPoints = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {0.7f, 0, 0.7f}, {-0.7f, 0, -0.7f}};
        u._modules.Interactions = &spots;
        o.AddComponent<UnitBehaviorTree>().tree = tree;
        o.SetActive(true);
        u.InitUnit();
        auto& stats = *u.Controllers().Stats;
        stats.SetStat(eUnitStats::Health, UnitStat(health));
        stats.SetStat(eUnitStats::Damage, UnitStat(damage));
        stats.SetStat(eUnitStats::Speed, UnitStat(3.f));
        stats.SetStat(eUnitStats::AggroRange, UnitStat(aggro));
        stats.SetStat(eUnitStats::Range, UnitStat(2.f));
        return u;
    }
};

void BM_MapFight(benchmark::State& state) {
    // Discards log lines, so that writing them does not add to the measured time.
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    World w;
    // Survivors that cannot fall and enemies that cannot either: the fight lasts. Every blow that
    // lands raises its target's OnUnitHit.
    int hits = 0;
    // Declared after w and so destroyed before it, while the units it listens to still exist. It
    // also goes before hits, which the callbacks write to.
    std::vector<engine::Subscription> heard;
    const auto count = [&](Unit& u) { heard.push_back(u.Controllers().Stats->OnUnitHit.Subscribe([&hits] { ++hits; })); };
    // Only the 8 survivors and 4 enemies of the fight are counted. They stand 3 apart in z, within
    // the enemies' aggro range of 5.
    for (int i = 0; i < 8; ++i) count(w.Spawn(eUnitType::Survivor, i + 1, {-4.f + static_cast<float>(i), 0.f, 0.f}, "SurvivorSide", 1e9f, 1.f, 0.f));
    // At z 22 these are 19 or more from the fight, outside its call radius of 12. The farthest
    // searcher is 7 away in x and 3.5 in z, about 7.8 in all and just inside its range of 8.
    for (int i = 0; i < 3; ++i) w.Spawn(eUnitType::Survivor, 20 + i, {-2.f + 2.f * static_cast<float>(i), 0.f, 22.f}, "Hold", 1e9f, 1.f, 0.f);
    for (int i = 0; i < 4; ++i) count(w.Spawn(eUnitType::Enemy, 100 + i, {-3.f + 2.f * static_cast<float>(i), 0.f, 3.f}, "Enemy", 1e9f, 1.f, 5.f));
    // All three beyond the wall lie inside every searcher's straight-line range (8), none within
    // twice that on foot: three paths a tick each, and never a find.
    for (int i = 0; i < state.range(0); ++i)
        w.Spawn(eUnitType::Enemy, 200 + i, {-5.f + 2.f * static_cast<float>(i), 0.f, 18.5f}, "Search", 1e9f, 1.f, 8.f);
    // 300 ticks of 16667 microseconds are about 5 seconds of game time, spent before the timed
    // loop begins.
    for (int i = 0; i < 300; ++i) w.rt->Tick(16667);  // the fight under way
    if (w.battles->BattlesCount() != 1 || !w.battles->HasAnyActiveBattle()) {
        state.SkipWithError("no fight under way");
        return;
    }
    // Each three seconds of the fight land blows: the turns are taken, not only waited for.
    int frames = 0, hitsBefore = hits;
    // Stays fixed to leave out the warm-up's blows, while hitsBefore moves on with each check.
    const int hitsAtStart = hits;
    for (auto _ : state) {
        w.rt->Tick(16667);
        // A run shorter than 180 frames ends before the first check.
        if (++frames % 180 == 0) {
            if (hits == hitsBefore) {
                state.SkipWithError("three seconds of the fight landed no blow");
                break;
            }
            hitsBefore = hits;
        }
    }
    // 30 blows in 600 frames give 30 * 60 / 600 = 3 a second; with no frames the rate is 0 instead
    // of a division by zero.
    state.counters["hitsPerGameSecond"] = frames ? static_cast<double>(hits - hitsAtStart) * 60.0 / frames : 0.0;
    // The pointer is null when that enemy is in no battle, and the counters then read 0.
    const auto* battle = w.units->RegisteredEnemies()->front()->AiVariables()->BattleController;
    state.counters["participants"] = battle ? static_cast<double>(battle->Queue().size()) : 0.0;
    state.counters["turns"] = battle ? static_cast<double>(battle->TotalTurns()) : 0.0;
    state.counters["battles"] = static_cast<double>(w.battles->BattlesCount());  // the searchers never find one
    engine::log::SetSink({});
}
// The argument is the number of searchers: 0 shows the fight alone.
BENCHMARK(BM_MapFight)->Arg(0)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
