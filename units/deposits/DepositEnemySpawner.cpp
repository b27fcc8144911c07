#include "units/deposits/DepositEnemySpawner.h"

#include "config/EnemiesAssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "world/deposits/BasicResourceDeposit.h"
#include "world/deposits/ResourceDepositContext.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

std::int32_t DepositEnemySpawner::DepositUnitID() const { return (_deposit ? _deposit->UniqID() : 0) + kIdOffset; }

int DepositEnemySpawner::Zone() const { return _deposit ? _deposit->ZoneIndex() : 0; }

// An enemy alive at the last save comes back.
void DepositEnemySpawner::Init(BasicResourceDeposit* deposit) {
    _deposit = deposit;
    if (_context && _context->Enemies && _context->Enemies->GetEnemySave(DepositUnitID())) SpawnEnemy();
}

// Both calls always run: every emptied deposit counts towards the trigger.
void DepositEnemySpawner::Tick() {
    if (!_context || !_context->Enemies) return;
    const bool triggered = _context->Enemies->TriggerDepositInZone(Zone());
    const bool room = _context->Enemies->CanSpawnEnemyInZone(Zone());
    if (triggered && room) SpawnEnemy();
}

void DepositEnemySpawner::SpawnEnemy() {
    if (_spawnedUnit || !_context || !_context->Enemies || !_context->PoolService) return;
    const auto* assets = _context->Configs.Get<EnemiesAssetsConfig>();
    if (!assets) {
        engine::log::Warning("DEPOSITS :: no enemy templates; " + Object().Path() + " calls no enemy");
        return;
    }
    const std::string name = assets->GetRandomEnemy(Zone(), GetRuntime().GetRandom());
    auto tmpl = GetRuntime().GetAssets().LoadTemplate("Templates", name);
    if (!tmpl) return;  // logged by the loader
    auto& object = _context->PoolService->GetOrCreateObject(tmpl, true);
    Unit* unit = object.GetComponent<Unit>();
    if (!unit) {
        engine::log::Warning("DEPOSITS :: the enemy template \"" + name + "\" has no unit; no enemy");
        _context->PoolService->Store(&object);
        return;
    }
    const std::int32_t id = DepositUnitID();
    unit->OverrideID(id);
    MapEnemy* data = _context->Enemies->RegisterEnemy(id, Zone(), unit->ConfigID, unit);
    // An enemy the model does not know would hold no slot and could never be taken back.
    if (!data) {
        engine::log::Warning("DEPOSITS :: enemy kind " + std::to_string(unit->ConfigID) + " of \"" + name + "\" is not configured; no enemy");
        _context->PoolService->Store(&object);
        return;
    }
    _spawnedUnit = unit;
    _enemyData = data;
    glm::vec3 position = GetTransform().Position();
    if (auto onMesh = engine::nav::NavWorld::Of(GetRuntime()).Mesh().NearestPoint(position, kNavSearch)) position = *onMesh;
    object.GetTransform().SetPosition(position);
    unit->InitUnit();
    _killedToken = unit->OnUnitKilled.Subscribe([this](Unit* u) { OnKilled(u); });
}

void DepositEnemySpawner::OnKilled(Unit* unit) {
    if (!unit || unit != _spawnedUnit) return;
    _killedToken.Reset();
    Despawn();
}

void DepositEnemySpawner::Despawn() {
    if (!_spawnedUnit) return;
    const std::int32_t id = DepositUnitID();
    if (_context && _context->Enemies) {
        _context->Enemies->UnregisterEnemy(id, Zone());
        _context->Enemies->ClearEnemySave(id);
    }
    if (_context && _context->PoolService) _context->PoolService->Store(_spawnedUnit);
    _spawnedUnit = nullptr;
    _enemyData = nullptr;
}

// The map goes: the enemy's save stays so it returns with the next load, but it leaves the
// zone's live list and goes back to the pool, so the next load does not count it twice.
void DepositEnemySpawner::Dispose() {
    if (!_spawnedUnit) return;
    _killedToken.Reset();
    if (_context && _context->Enemies) _context->Enemies->UnregisterEnemy(DepositUnitID(), Zone());
    if (_context && _context->PoolService) _context->PoolService->Store(_spawnedUnit);
    _spawnedUnit = nullptr;
    _enemyData = nullptr;
}

}  // namespace campfire
