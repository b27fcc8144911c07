/*
 * Holds one pooled enemy for a fixed spawner and keeps the enemies model in step with it. Spawn
 * takes a unit from the pool, registers it, places it and listens for its death. A death runs
 * OnKilled and then Despawn, which starts the cooldown and leaves the clean-up to StoreUnit.
 * Derived classes choose the template and may extend Despawn.
 */
#include "units/enemies/AEnemySpawner.h"

#include <string>

#include "core/pools/IPoolService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "units/core/Unit.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

void AEnemySpawner::ReadFields(AEnemySpawner& c, const engine::ComponentFields& f) {
    f.Read("_zoneID", c._zoneID);
    f.Read("_unitID", c._unitID);
}

void AEnemySpawner::Inject(engine::di::Injector& injector) {
    _pool = &injector.Get<IPoolService>();
    _enemies = &injector.Get<MapEnemiesModel>();
}

engine::Transform& AEnemySpawner::SpawnOrigin() { return GetTransform(); }

bool AEnemySpawner::Spawn() {
    // An enemy already out counts as success, so calling again is harmless.
    if (_spawnedUnit) return true;
    if (!_pool || !_enemies) return false;
    auto tmpl = UnitToSpawn();
    if (!tmpl) {
        engine::log::Warning("ENEMIES :: the spawner " + Object().Path() + " has no enemy template; it spawns nothing");
        return false;
    }
    auto& object = _pool->GetOrCreateObject(tmpl, true);
    Unit* unit = object.GetComponent<Unit>();
    if (!unit) {
        engine::log::Warning("ENEMIES :: the template of " + Object().Path() + " has no unit; it spawns nothing");
        _pool->Store(&object);
        return false;
    }
    const std::int32_t id = EnemyUniqID();
    // Set before registering, because StoreUnit unregisters by the unit's UniqID and the two ids
    // must match. A _unitID of 7 gives 1007.
    unit->OverrideID(id);
    MapEnemy* data = _enemies->RegisterEnemy(id, _zoneID, unit->ConfigID, unit);
    // An enemy the model does not know would take no zone slot and pay no reward.
    if (!data) {
        engine::log::Warning("ENEMIES :: enemy kind " + std::to_string(unit->ConfigID) + " of the spawner " + Object().Path() +
                             " is not configured; it spawns nothing");
        _pool->Store(&object);
        return false;
    }
    _spawnedUnit = unit;
    _enemyData = data;
    glm::vec3 position = SpawnOrigin().Position();
    // The origin is moved to the nearest mesh point in range; if there is none, the enemy stands
    // at the origin itself.
    if (auto onMesh = engine::nav::NavWorld::Of(GetRuntime()).Mesh().NearestPoint(position, kNavSearch)) position = *onMesh;
    object.GetTransform().SetPosition(position);
    unit->InitUnit();
    _killedToken = unit->OnUnitKilled.Subscribe([this](Unit* u) { OnKilled(u); });
    return true;
}

void AEnemySpawner::OnKilled(Unit* unit) {
    if (!unit || unit != _spawnedUnit) return;
    _killedToken.Reset();
    // A virtual call, so a derived spawner's own step, such as restarting its respawn watcher,
    // also follows a death.
    Despawn();
}

void AEnemySpawner::Despawn() {
    if (!_spawnedUnit) return;
    // Must come before StoreUnit, which clears _enemyData.
    if (_enemyData) _enemyData->SetRespawnCooldown();
    StoreUnit();
}

void AEnemySpawner::StoreUnit() {
    if (!_spawnedUnit) return;
    _killedToken.Reset();
    Unit* unit = _spawnedUnit;
    // The fields are emptied before the model and the pool are called, so HasActiveUnit is already
    // false if either leads back here. The local pointer keeps the unit for both calls.
    _spawnedUnit = nullptr;
    _enemyData = nullptr;
    if (_enemies) _enemies->UnregisterEnemy(unit->UniqID, _zoneID);
    if (_pool) _pool->Store(unit);
}

// The map goes with its enemy out: the zone's place is freed, the cooldown left as it was.
void AEnemySpawner::OnDestroy() { StoreUnit(); }

}  // namespace campfire
