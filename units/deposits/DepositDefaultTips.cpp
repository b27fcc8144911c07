/*
 * Keeps at most one soul beside a deposit and ties its presence to the slimes model. SpawnSoulTip
 * checks the conditions and starts SpawnRoutine, which waits, checks again and gets the unit from
 * the pool through SpawnUnit. From then on _activeSoul marks the soul as out, until OnKilled or
 * ReleaseSoul hands it back. Slime changes arrive in CheckSoulsOnSlimes, which either shrinks the
 * soul away or asks for a new one. Inject has to come before Init, or Init finds no slimes model
 * to subscribe to.
 */
#include "units/deposits/DepositDefaultTips.h"

#include "config/GeneralAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "units/slimes/MapSlimesModel.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/ResourceDepositContext.h"
#include "world/deposits/ADepositEnemySpawner.h"
#include "world/souls/MapSoulsModel.h"

namespace campfire {

void DepositDefaultTips::ReadFields(DepositDefaultTips& c, const engine::ComponentFields& f) { f.ReadObject("_tipSpawnPoint", c._tipSpawnPoint); }

// The slimes live above the world layer, so the shared context cannot carry them.
void DepositDefaultTips::Inject(engine::di::Injector& injector) { _slimes = &injector.Get<MapSlimesModel>(); }

void DepositDefaultTips::Init(BasicResourceDeposit* deposit) {
    ADepositTips::Init(deposit);
    if (_slimes) {
        _slimesToken.Reset();
        _slimesToken = _slimes->OnSlimesStateChanged.Subscribe([this] { CheckSoulsOnSlimes(); });
    }
    // The flag really means that a soul is owed once the slimes are gone. It is set when a soul
    // comes out, when slimes stop one at the end of its wait and when slimes hide one; a kill
    // clears it.
    _hadSlime = false;
}

// A soul still out goes back to the pool; it leaves the souls model first, so the model keeps
// no soul that is gone and its zone slot is free again.
void DepositDefaultTips::Dispose() {
    // The subscription and the waiting routine end before the release, so neither can bring out a
    // new soul afterwards.
    _slimesToken.Reset();
    StopRoutine(_spawnRoutine);
    ReleaseSoul(true);
}

void DepositDefaultTips::SpawnSoulTip() {
    // A running wait counts like a soul already out, so repeated triggers cannot start a second
    // one.
    if (_activeSoul || _spawnRoutine || !_context || !_context->Souls) return;
    if (_slimes && (_slimes->ActiveSlimes() > 0 || _slimes->IsAttackActive())) return;
    if (!_context->Souls->CanSpawnSoulInZone(ZONE_ID)) return;
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

engine::Routine DepositDefaultTips::SpawnRoutine() {
    for (int i = 0; i < kSpawnFrames; ++i) co_await engine::NextFrame{};
    // Cleared before the early exits below; a handle left set would make SpawnSoulTip refuse every
    // later request.
    _spawnRoutine = {};
    // Checked after the wait, so an enemy that the deposit called during those frames takes the
    // soul's place.
    if (_deposit && _deposit->_spawner && _deposit->_spawner->HasSpawnedEnemy()) co_return;
    // Slimes came during the wait: the soul waits for them to go, as one already out would.
    if (_slimes && (_slimes->ActiveSlimes() > 0 || _slimes->IsAttackActive())) {
        _hadSlime = true;
        co_return;
    }
    glm::vec3 position = GetTransform().Position();
    // With no mesh point found in the search range, the soul stays at the deposit's raw position.
    if (auto onMesh = engine::nav::NavWorld::Of(GetRuntime()).Mesh().NearestPoint(position, kNavSearch)) position = *onMesh;
    Unit* soul = SpawnUnit(position);
    if (!soul) co_return;
    auto& t = soul->GetTransform();
    t.SetLocalScale(glm::vec3(0.f));
    _growTween = GetRuntime().Tweens().Scale(t, 1.f, kScaleTime);
    _hadSlime = true;
}

Unit* DepositDefaultTips::SpawnUnit(glm::vec3 position) {
    auto* pool = _context->PoolService;
    const auto* assets = _context->Configs.Get<GeneralAssetsConfig>();
    if (!pool || !assets || assets->Unit_Souls.empty()) {
        engine::log::Warning("DEPOSITS :: no soul templates or pool; " + Object().Path() + " leaves no soul");
        return nullptr;
    }
    auto& random = GetRuntime().GetRandom();
    const auto& name = assets->Unit_Souls[static_cast<std::size_t>(random.Range(0, static_cast<int>(assets->Unit_Souls.size())))];
    auto tmpl = GetRuntime().GetAssets().LoadTemplate("Templates", name);
    if (!tmpl) return nullptr;  // logged by the loader
    auto& object = pool->GetOrCreateObject(tmpl, true);
    Unit* unit = object.GetComponent<Unit>();
    if (!unit) {
        engine::log::Warning("DEPOSITS :: the soul template \"" + name + "\" has no unit; no soul");
        pool->Store(&object);
        return nullptr;
    }
    // The id must be set before RegisterSoul, because the soul is registered, and later
    // unregistered, under UniqID.
    unit->OverrideID(_context->Souls->GetRandomSoulIdForUnit(*unit));
    object.SetActive(true);
    object.GetTransform().SetPosition(position);
    _killedToken = unit->OnUnitKilled.Subscribe([this](Unit* u) { OnKilled(u); });
    _context->Souls->RegisterSoul(unit->UniqID, ZONE_ID, unit);
    unit->InitUnit();
    _activeSoul = unit;
    return unit;
}

void DepositDefaultTips::OnKilled(Unit* unit) {
    // Ignores a unit that this deposit no longer holds, such as one ReleaseSoul has already let
    // go.
    if (!unit || unit != _activeSoul) return;
    _hadSlime = false;
    _killedToken.Reset();
    if (_context && _context->Souls) _context->Souls->UnregisterSoul(unit->UniqID, true);
    _growTween.Kill();
    if (_context && _context->PoolService) _context->PoolService->Store(unit);
    _activeSoul = nullptr;
}

void DepositDefaultTips::ReleaseSoul(bool unregister) {
    _growTween.Kill();
    _shrinkTween.Kill();
    if (!_activeSoul) return;
    // The field is emptied first, so an OnKilled call arriving during the release finds no match
    // and cannot store the soul twice.
    Unit* soul = std::exchange(_activeSoul, nullptr);
    _killedToken.Reset();
    // A tween stopped halfway leaves a partial scale, say 0.4; the pooled object must go back at
    // full size.
    soul->GetTransform().SetLocalScale(glm::vec3(1.f));
    if (unregister && _context && _context->Souls) _context->Souls->UnregisterSoul(soul->UniqID, false);
    if (_context && _context->PoolService) _context->PoolService->Store(soul);
}

void DepositDefaultTips::CheckSoulsOnSlimes() {
    if (_slimes && (_slimes->ActiveSlimes() > 0 || _slimes->IsAttackActive()))
        TryKillSlime();
    else if (_hadSlime)
        SpawnSoulTip();
}

void DepositDefaultTips::TryKillSlime() {
    if (!_activeSoul || _shrinkTween.IsActive()) return;
    Unit* soul = _activeSoul;
    _growTween.Kill();
    _shrinkTween = GetRuntime().Tweens().Scale(soul->GetTransform(), 0.f, kScaleTime);
    // The scale is restored before OnKilled stores the unit. OnKilled also clears _hadSlime, so
    // the flag is set again after it; in the other order the soul would not return when the slimes
    // leave.
    _shrinkTween.OnComplete([this, soul] {
        soul->GetTransform().SetLocalScale(glm::vec3(1.f));
        OnKilled(soul);
        _hadSlime = true;
    });
}

}  // namespace campfire
