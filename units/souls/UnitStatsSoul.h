#pragma once

#include <array>

#include "units/core/UnitStats.h"

namespace campfire {

class MapSoulsModel;
struct MapSoul;

// A soul has 1 health; its range and speed come from its zone's soul formulas at level 1.
class UnitStatsSoul : public UnitStats {
public:
    static constexpr std::array<eUnitStats, 2> REQUIRED_STATS_MAP{eUnitStats::Range, eUnitStats::Speed};

    void Inject(engine::di::Injector& injector) override;
    void Init(Unit* unit) override;

    const MapSoul* SoulData() const { return _soulData; }

private:
    void SetStats();

    MapSoulsModel* _souls = nullptr;
    const MapSoul* _soulData = nullptr;
};

}  // namespace campfire
