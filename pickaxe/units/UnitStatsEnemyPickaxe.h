#pragma once

#include "units/core/UnitStats.h"

namespace campfire {

class IPickaxeExpedition;

// A boss's stats: the current boss's, fixed when the boss is initialised for its fight.
class UnitStatsEnemyPickaxe : public UnitStats {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;

private:
    IPickaxeExpedition* _pickaxe = nullptr;
};

}  // namespace campfire
