// The full island at 60 Hz steps: thirty survivors hauling wood, ten enemies out of the map's own
// spawners, and a wave of sixty slimes walking (and flying) to the campfire, one tapped a frame.
// The headless game's frame with all of them, CPU per frame, and its speed over real time; every
// ten game seconds the loop checks that wood was delivered, the slimes moved and hits landed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/support/BenchIsland.h"
#include "bench/support/SurvivorOnRing.h"
#include "bench/support/SixtySlimes.h"
#include "bench/support/ThreadCpu.h"
#include "config/eFacilityType.h"
#include "core/pools/IPoolService.h"
#include "core/saves/LocalSaveManagerService.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorAssignSignal.h"
#include "units/core/Unit.h"
#include "units/core/UnitControllers.h"
#include "units/core/UnitStats.h"
#include "units/core/UnitsModel.h"
#include "units/enemies/AEnemySpawner.h"
#include "units/slimes/MapSlimesModel.h"
#include "units/slimes/SlimeSpawnZone.h"
#include "units/taps/UnitTapSlime.h"
#include "world/enemies/MapEnemiesModel.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/facilities/MapFacility.h"
#include "world/resources/ResourcesModel.h"

namespace {

constexpr int kSurvivors = 30;
constexpr int kEnemies = 10;
constexpr int kFirstWolf = 1200;  // clear of the spawners' ids (theirs + 1000)
constexpr int kSlimes = kBenchSlimes;
constexpr int kCheckFrames = 600;

struct FullIsland {
    BenchIsland island{"campfire-full-island-bench", 4000, 60};
    std::vector<campfire::Unit*> survivors;
    std::vector<campfire::Unit*> slimes;
    std::vector<campfire::UnitTapSlime*> taps;  // found once: the bench's own lookups stay out of the frame
    std::vector<engine::Subscription> heard;
    int hits = 0;
    std::string error;

    void Frame() { island.game->Tick(16667); }

    bool Build() {
        auto& rt = island.game->Runtime();
        if (!rt.Scenes().FindScene("Map_1")) return Fail("the island did not load");
        return Survivors() && Enemies() && Wave();
    }

    // Six survivors unlocked and all on wood; units of their templates round the campfire, five
    // of each, sharing their survivor's record as a second unit would.
    bool Survivors() {
        auto& rt = island.game->Runtime();
        auto& model = island.Get<campfire::SurvivorsModel>();
        auto& resources = island.Get<campfire::ResourcesModel>();
        for (int id = 1; id < 6; ++id) model.UnlockSurvivor(id, false);
        for (int i = 0; i < 5; ++i) Frame();
        for (int id = 0; id < 6; ++id)
            island.Get<campfire::SurvivorAssignSignal>().Dispatch(model.GetSurvivor(id), resources.GetRawResource(campfire::eResourceItem::Wood));
        const auto* campfire = island.Get<campfire::MapFacilitiesModel>().GetFacility(campfire::eFacilityType::CampFire);
        if (!campfire) return Fail("no campfire");
        auto& pool = island.Get<campfire::IPoolService>();
        for (auto* u : island.Get<campfire::UnitsModel>().GetUnitsWithType(campfire::eUnitType::Survivor)) survivors.push_back(u);
        for (int i = 0; static_cast<int>(survivors.size()) < kSurvivors && i < 200; ++i) {
            const int id = i % 6;
            std::string why;
            auto* unit = SurvivorOnRing(rt, pool, campfire->Position(), i, id, why);
            if (!why.empty()) return Fail(why);
            if (unit) survivors.push_back(unit);
        }
        if (static_cast<int>(survivors.size()) != kSurvivors) return Fail("thirty survivors did not get onto the island");
        return true;
    }

    // Every fixed spawner of the map puts out its enemy; wolves make up the ten, registered with
    // the enemies model as a staged fight's wolf is, each beside a spawner.
    bool Enemies() {
        auto& rt = island.game->Runtime();
        auto& enemies = island.Get<campfire::MapEnemiesModel>();
        auto& pool = island.Get<campfire::IPoolService>();
        std::vector<glm::vec3> places;
        for (auto* spawner : rt.Scenes().FindObjectsOfType<campfire::AEnemySpawner>())
            if (spawner->HasActiveUnit() || spawner->Spawn()) places.push_back(spawner->ActiveUnit()->Position());
        if (places.empty()) return Fail("the map has no enemy spawner");
        auto wolf = rt.GetAssets().LoadTemplate("Templates", "Enemy_Wolf");
        if (!wolf) return Fail("no wolf template");
        const auto& mesh = engine::nav::NavWorld::Of(rt).Mesh();
        for (int id = kFirstWolf; static_cast<int>(enemies.ActiveEnemies().size()) < kEnemies && id < kFirstWolf + kEnemies; ++id) {
            auto* unit = pool.GetOrCreateObjectComponent<campfire::Unit>(wolf, true);
            if (!unit) return Fail("the wolf template has no unit");
            unit->OverrideID(id);
            if (!enemies.RegisterEnemy(id, 1, unit->ConfigID, unit)) return Fail("the wolf's kind is not configured");
            const glm::vec3 near = places[static_cast<std::size_t>(id - kFirstWolf) % places.size()] + glm::vec3(1.5f, 0.f, 0.f);
            unit->Object().GetTransform().SetPosition(mesh.NearestPoint(near, 5.f).value_or(near));
            unit->InitUnit();
        }
        if (static_cast<int>(enemies.ActiveEnemies().size()) != kEnemies) return Fail("ten enemies did not get onto the island");
        return true;
    }

    bool Wave() {
        auto& model = island.Get<campfire::MapSlimesModel>();
        SixtySlimes(model, 1e9, 0.05);
        model.StartSlimeAttack();
        for (int i = 0; i < 60 * 10 && model.ActiveSlimes() < kSlimes; ++i) Frame();
        for (auto* zone : island.game->Runtime().Scenes().FindObjectsOfType<campfire::SlimeSpawnZone>())
            for (auto* s : zone->Slimes()) slimes.push_back(s);
        if (!model.IsAttackActive() || model.ActiveSlimes() != kSlimes || static_cast<int>(slimes.size()) != kSlimes)
            return Fail("sixty slimes did not come out");
        for (auto* s : slimes) {
            heard.push_back(s->Controllers().Stats->OnUnitHit.Subscribe([this] { ++hits; }));
            taps.push_back(s->Object().GetComponentInChildren<campfire::UnitTapSlime>(true));
        }
        return true;
    }

    void Tap(std::size_t i) {
        if (auto* tap = taps[i % taps.size()]) tap->Clicked();
    }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

// The game's frame with the whole island at work; savesWritten 0 blocks the documents' writes.
void BM_FullIslandAt60Hz(benchmark::State& state) {
    FullIsland field;
    if (!field.Build()) {
        state.SkipWithError(field.error.c_str());
        return;
    }
    auto& resources = field.island.Get<campfire::ResourcesModel>();
    auto& slimes = field.island.Get<campfire::MapSlimesModel>();
    auto& enemies = field.island.Get<campfire::MapEnemiesModel>();
    // Warm up to the work it names: the wave's last jumps land, the haulers are on their way.
    std::size_t tap = 0;
    for (int i = 0; i < 600; ++i) {
        field.Tap(tap++);
        field.Frame();
    }
    auto& saves = field.island.Get<campfire::LocalSaveManagerService>();
    if (state.range(0) == 0) saves.BlockSaves();
    saves.CommitPendingSaves();

    const auto positions = [&] {
        std::vector<glm::vec3> at;
        for (auto* slime : field.slimes) at.push_back(slime->Object().GetTransform().Position());
        return at;
    };
    // Wood delivered and sold or spent alike counts: what the haulers brought in is stored first.
    double woodBefore = resources.ResourceAmount(campfire::eResourceItem::Wood);
    int hitsBefore = field.hits;
    std::vector<glm::vec3> lastPositions = positions();
    double total = 0.0, worst = 0.0;
    std::int64_t frames = 0;
    std::vector<double> cpus;
    cpus.reserve(static_cast<std::size_t>(state.max_iterations));
    const auto wallStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double before = ThreadCpuMicros();
        field.Tap(tap++);
        field.Frame();
        const double cpu = ThreadCpuMicros() - before;
        total += cpu;
        worst = std::max(worst, cpu);
        cpus.push_back(cpu);
        if (++frames % kCheckFrames != 0) continue;
        const double wood = resources.ResourceAmount(campfire::eResourceItem::Wood);
        const auto now = positions();
        int moved = 0;
        for (std::size_t i = 0; i < now.size(); ++i) moved += glm::distance(now[i], lastPositions[i]) > 0.01f;
        const char* fault = nullptr;
        if (wood <= woodBefore) fault = "ten seconds without wood delivered";
        else if (moved < kSlimes / 2) fault = "fewer than half the slimes moved in ten seconds";
        else if (field.hits == hitsBefore) fault = "ten seconds of taps landed no hit";
        else if (static_cast<int>(enemies.ActiveEnemies().size()) < kEnemies) fault = "an enemy left the island";
        else if (slimes.ActiveSlimes() != kSlimes) fault = "a slime left the wave";
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        woodBefore = wood;
        hitsBefore = field.hits;
        lastPositions = now;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    saves.CommitPendingSaves();
    state.counters["meanCpuUs"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["worstCpuUs"] = worst;
    if (!cpus.empty()) {
        std::sort(cpus.begin(), cpus.end());
        state.counters["p99CpuUs"] = cpus[cpus.size() * 99 / 100];
    }
    // Game seconds per wall second of the frames above.
    state.counters["timesRealTime"] = wall > 0 ? static_cast<double>(frames) / 60.0 / wall : 0.0;
}
BENCHMARK(BM_FullIslandAt60Hz)->ArgName("savesWritten")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
