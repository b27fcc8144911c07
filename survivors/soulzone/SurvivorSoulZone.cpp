/*
 * Spawns soul units from the pool at random origins, registers them with the souls model, and
 * returns them when they are killed or the zone is emptied. Start does the first fill in one go;
 * after that, cooldown, tutorial and slime events lead to CheckSoulsToSpawn, which keeps a single
 * refill routine going. _spawned is the shared record: a unit enters it at the end of SpawnUnit
 * and leaves it in Release, and both removal paths look there first, so a unit is not released
 * twice.
 */
#include "survivors/soulzone/SurvivorSoulZone.h"

#include <algorithm>

#include "core/pools/IPoolService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "core/tutorial/ITutorialProgress.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

void SurvivorSoulZone::ReadFields(SurvivorSoulZone& c, const engine::ComponentFields& f) {
    f.Read("_zoneID", c._zoneID);
    f.Read("_soulTemplates", c._soulTemplates);
    f.ReadRefs("_spawnOrigins", c._spawnOrigins);
}

void SurvivorSoulZone::Inject(engine::di::Injector& injector) {
    _souls = &injector.Get<MapSoulsModel>();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: the gate is never opened by a tutorial
    _slimes = &injector.Get<MapSlimesModel>();
    _pool = &injector.Get<IPoolService>();
}

void SurvivorSoulZone::Start() {
    InitSoulSpawner();
    if (_souls) _cooldownEnded = _souls->OnSoulCooldownEnded.Subscribe([this] { CheckSoulsToSpawn(); });
    if (_slimes) _slimesChanged = _slimes->OnSlimesStateChanged.Subscribe([this] { CheckSoulsOnSlimes(); });
}

void SurvivorSoulZone::OnDestroy() {
    Cleanup();
    _cooldownEnded.Reset();
    _slimesChanged.Reset();
    _tutorialCompleted.Reset();
}

bool SurvivorSoulZone::SlimesAbout() const { return _slimes && (_slimes->ActiveSlimes() > 0 || _slimes->IsAttackActive()); }

void SurvivorSoulZone::InitSoulSpawner() {
    _spawned.clear();
    if (!_souls) {
        engine::log::Warning("SOULS :: the zone " + std::to_string(_zoneID) + " has no souls model; it stays empty");
        return;
    }
    if (!_souls->CanSpawnAnySoul()) {
        // This is the one place that listens for tutorials: a zone that could already spawn at the
        // start has no need of the event.
        if (_tutorials)
            _tutorialCompleted = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) { CheckSoulsAfterTutor(t); });
        return;
    }
    // _refillHeld is still false here, so the first slime event that finds none about starts the
    // refill.
    if (SlimesAbout()) return;
    // The model says when the zone is full; the budget ends the loop after 64 souls even if it
    // keeps answering yes, and a failed spawn ends it at once.
    for (int i = 0; i < kSpawnBudget && _souls->CanSpawnSoulInZone(_zoneID); ++i)
        if (!SpawnUnit(RandomOrigin())) break;
}

// Value 1 is ignored while 2 starts a refill. A further completion restarts the routine, and
// whether a soul may appear is still asked of the model there.
void SurvivorSoulZone::CheckSoulsAfterTutor(eTutorials tutorial) {
    // The sales tutorial or any later one; the listener stays for the ones after it.
    if (static_cast<int>(tutorial) > 1) CheckSoulsToSpawn();
}

void SurvivorSoulZone::CheckSoulsToSpawn() {
    // Stopping the old routine first keeps two refills from running side by side; the new one
    // begins with its full delay.
    StopRoutine(_refill);
    _refillHeld = true;
    _refill = StartRoutine(SpawnCooldownedSouls());
}

void SurvivorSoulZone::CheckSoulsOnSlimes() {
    if (SlimesAbout()) {
        KillAllSlimes();
        StopRoutine(_refill);
        _refillHeld = false;
        return;
    }
    // The flag stays true after the routine has run out, so it means a refill was started since
    // the last slimes, not that one is running. Repeated events without slimes therefore start
    // nothing new.
    if (!_refillHeld) CheckSoulsToSpawn();
}

engine::Routine SurvivorSoulZone::SpawnCooldownedSouls() {
    auto& tweens = GetRuntime().Tweens();
    for (int budget = kSpawnBudget; budget > 0; --budget) {
        if (!_souls || !_souls->CanSpawnSoulInZone(_zoneID)) co_return;
        // The wait comes before the spawn, so with room for three souls they appear about 0.5, 1.0
        // and 1.5 seconds after the start. Growing takes 0.25 seconds, so one soul is full size
        // before the next appears.
        co_await engine::WaitSeconds{kRefillDelay};
        Unit* unit = SpawnUnit(RandomOrigin());
        if (!unit) co_return;
        auto& t = unit->Object().GetTransform();
        t.SetLocalScale({0.f, 0.f, 0.f});
        tweens.Scale(t, 1.f, kScaleTime);
    }
}

glm::vec3 SurvivorSoulZone::RandomOrigin() const {
    std::vector<engine::SceneObject*> origins;
    // Null origins are dropped before the draw, so they cannot be picked; with none left the souls
    // appear at the zone's own position.
    for (auto* o : _spawnOrigins)
        if (o) origins.push_back(o);
    if (origins.empty()) return GetTransform().Position();
    const int i = GetRuntime().GetRandom().Range(0, static_cast<int>(origins.size()));
    return origins[static_cast<std::size_t>(i)]->GetTransform().Position();
}

// Returns null when no unit can be made, which callers take as the signal to stop. _souls must be
// set, as both callers check. The two warnings share one flag, so a zone logs just the first of
// them.
Unit* SurvivorSoulZone::SpawnUnit(const glm::vec3& position) {
    if (!_pool || _soulTemplates.empty()) {
        if (!_warnedNoTemplate) engine::log::Warning("SOULS :: the zone " + std::to_string(_zoneID) + " has no soul template or pool; no soul appears");
        _warnedNoTemplate = true;
        return nullptr;
    }
    const int pick = GetRuntime().GetRandom().Range(0, static_cast<int>(_soulTemplates.size()));
    const std::string& name = _soulTemplates[static_cast<std::size_t>(pick)];
    // The name splits at its first slash: "Templates/Soul" loads "Soul" from "Templates". A name
    // without a slash gives no template and ends in the warning below.
    const auto slash = name.find('/');
    auto tmpl = slash == std::string::npos ? nullptr : GetRuntime().GetAssets().LoadTemplate(name.substr(0, slash), name.substr(slash + 1));
    engine::SceneObject* object = tmpl ? &_pool->GetOrCreateObject(tmpl, false) : nullptr;
    Unit* unit = object ? object->GetComponent<Unit>() : nullptr;
    if (!unit) {
        // The pooled object exists but carries no Unit, so it goes back to the pool instead of
        // being left behind.
        if (object) _pool->Store(object);
        if (!_warnedNoTemplate) engine::log::Warning("SOULS :: the soul template \"" + name + "\" makes no unit; no soul appears");
        _warnedNoTemplate = true;
        return nullptr;
    }
    object->SetActive(true);
    // The ID is set before RegisterSoul because the model files the soul under UniqID, and the
    // same ID is used to unregister it later.
    unit->OverrideID(_souls->GetRandomSoulIdForUnit(*unit));
    object->GetTransform().SetPosition(position);
    _killTokens[unit] = unit->OnUnitKilled.Subscribe([this](Unit* killed) { OnKilled(killed); });
    _souls->RegisterSoul(unit->UniqID, _zoneID, unit);
    unit->InitUnit();
    _spawned.push_back(unit);
    return unit;
}

void SurvivorSoulZone::Release(Unit* unit) {
    _killTokens.erase(unit);
    GetRuntime().Tweens().Kill(&unit->Object().GetTransform());
    // The unit may come back at any point of growing or shrinking. Its tween is killed and its
    // scale restored because the first fill reuses pooled units without setting a scale.
    unit->Object().GetTransform().SetLocalScale({1.f, 1.f, 1.f});
    if (_pool) _pool->Store(unit);
    std::erase(_spawned, unit);
}

void SurvivorSoulZone::OnKilled(Unit* unit) {
    if (std::find(_spawned.begin(), _spawned.end(), unit) == _spawned.end()) return;
    if (_souls) _souls->UnregisterSoul(unit->UniqID, true);
    Release(unit);
}

// Same path as OnKilled except for the flag: false when the zone itself removes the soul, true
// when it was killed.
void SurvivorSoulZone::DestroyUnit(Unit* unit) {
    if (std::find(_spawned.begin(), _spawned.end(), unit) == _spawned.end()) return;
    if (_souls) _souls->UnregisterSoul(unit->UniqID, false);
    Release(unit);
}

// Shrinks away this zone's own souls, not the slimes. DestroyUnit erases from _spawned, so it is
// left to the end of the tween instead of being called inside this loop.
void SurvivorSoulZone::KillAllSlimes() {
    auto& tweens = GetRuntime().Tweens();
    for (Unit* unit : _spawned) {
        auto& t = unit->Object().GetTransform();
        tweens.Kill(&t);
        tweens.Scale(t, 0.f, kScaleTime).OnComplete([this, unit] { DestroyUnit(unit); });
    }
}

void SurvivorSoulZone::Cleanup() {
    // DestroyUnit erases from _spawned, so the loop walks a copy.
    const auto copy = _spawned;
    for (Unit* unit : copy) DestroyUnit(unit);
    _spawned.clear();
    _killTokens.clear();
}

}  // namespace campfire
