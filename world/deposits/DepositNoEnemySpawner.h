#pragma once

#include "world/deposits/ADepositEnemySpawner.h"

namespace campfire {

// For deposits that never call an enemy.
class DepositNoEnemySpawner : public ADepositEnemySpawner {
public:
    bool HasSpawnedEnemy() const override { return false; }
    void Init(BasicResourceDeposit*) override {}
    void Tick() override {}
};

}  // namespace campfire
