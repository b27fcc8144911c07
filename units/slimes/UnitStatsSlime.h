#pragma once

#include "units/core/UnitStats.h"

namespace campfire {

class MapSlimesModel;

// A slime's stats: its kind's table from the waves model, over 1 health and 1 speed.
class UnitStatsSlime : public UnitStats {
public:
    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;
    void SetStats();

private:
    MapSlimesModel* _slimes = nullptr;
};

}  // namespace campfire
