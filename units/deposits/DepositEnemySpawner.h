#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "world/deposits/ADepositEnemySpawner.h"

namespace campfire {

class BasicResourceDeposit;
struct MapEnemy;
class Unit;

// Calls one enemy beside its deposit on every N-th deposit emptied in the zone (the enemies
// model keeps the count and the limit). The enemy carries the deposit's id + 3000.
class DepositEnemySpawner : public ADepositEnemySpawner {
public:
    static constexpr std::int32_t kIdOffset = 3000;
    static constexpr float kNavSearch = 5.f;

    bool HasSpawnedEnemy() const override { return _spawnedUnit != nullptr; }
    void Init(BasicResourceDeposit* deposit) override;
    void Tick() override;
    void Dispose() override;
    virtual void Despawn();

    std::int32_t DepositUnitID() const;
    Unit* SpawnedUnit() const { return _spawnedUnit; }
    MapEnemy* EnemyData() const { return _enemyData; }

private:
    void SpawnEnemy();
    void OnKilled(Unit* unit);
    int Zone() const;

    BasicResourceDeposit* _deposit = nullptr;
    Unit* _spawnedUnit = nullptr;
    MapEnemy* _enemyData = nullptr;
    engine::Subscription _killedToken;
};

}  // namespace campfire
