#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Subscription.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
class Transform;
}  // namespace engine

namespace campfire {

class IPoolService;
class MapEnemiesModel;
struct MapEnemy;
class Unit;

// A fixed place on the map that holds at most one live enemy. The enemy carries the
// spawner's id + 1000; when it dies its respawn cooldown starts and it goes back to the pool.
class AEnemySpawner : public BaseObjectView {
public:
    static constexpr std::int32_t kIdOffset = 1000;
    static constexpr float kNavSearch = 5.f;

    static void ReadFields(AEnemySpawner& c, const engine::ComponentFields& f);

    int ZoneID() const { return _zoneID; }
    std::int32_t EnemyUniqID() const { return _unitID + kIdOffset; }
    bool HasActiveUnit() const { return _spawnedUnit != nullptr; }

    virtual std::shared_ptr<const engine::Template> UnitToSpawn() = 0;
    virtual engine::Transform& SpawnOrigin();
    virtual Unit* ActiveUnit() const { return _spawnedUnit; }
    virtual MapEnemy* MapEnemyData() const { return _enemyData; }
    // False when nothing could be spawned (logged).
    virtual bool Spawn();
    virtual void Despawn();

    std::int32_t _zoneID = 1;
    std::int32_t _unitID = 0;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;
    void StoreUnit();

    IPoolService* _pool = nullptr;
    MapEnemiesModel* _enemies = nullptr;

private:
    void OnKilled(Unit* unit);

    Unit* _spawnedUnit = nullptr;
    MapEnemy* _enemyData = nullptr;
    engine::Subscription _killedToken;
};

}  // namespace campfire
