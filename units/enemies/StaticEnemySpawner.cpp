#include "units/enemies/StaticEnemySpawner.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "world/enemies/IEnemyColldown.h"
#include "world/enemies/MapEnemiesModel.h"

namespace campfire {

void StaticEnemySpawner::ReadFields(StaticEnemySpawner& c, const engine::ComponentFields& f) {
    AEnemySpawner::ReadFields(c, f);
    f.Read("_unitTemplate", c._unitTemplate);
}

std::shared_ptr<const engine::Template> StaticEnemySpawner::UnitToSpawn() {
    if (_unitTemplate.empty()) return nullptr;
    return GetRuntime().GetAssets().LoadTemplate("Templates", _unitTemplate);
}

void StaticEnemySpawner::Start() {
    if (_enemies) _enemies->GetCooldownData(EnemyUniqID());
    StartWatcher();
}

void StaticEnemySpawner::Despawn() {
    AEnemySpawner::Despawn();
    StartWatcher();
}

void StaticEnemySpawner::StartWatcher() {
    StopRoutine(_watcher);
    _watcher = StartRoutine(RespawnWatcher());
}

// The cooldown record is looked up at each ask: the save's list it lives in may grow meanwhile.
engine::Routine StaticEnemySpawner::RespawnWatcher() {
    while (!HasActiveUnit() && _enemies) {
        if (_enemies->CanSpawnEnemyInZone(_zoneID) && _enemies->GetCooldownData(EnemyUniqID()).CanSpawn()) {
            Spawn();  // a refusal is logged once; the spawner then stays empty
            break;
        }
        co_await engine::WaitSeconds{kWatchInterval};
    }
    _watcher = {};
}

}  // namespace campfire
