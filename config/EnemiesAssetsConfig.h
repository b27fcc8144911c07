#pragma once

#include <string>
#include <vector>

#include "config/EnemyAssets.h"
#include "core/configs/AAssetConfig.h"
#include "base/json/JsonFieldReader.h"

namespace engine {
class Random;
}

namespace campfire {

// The enemy unit templates per map zone.
class EnemiesAssetsConfig : public AAssetConfig {
public:
    std::string DefaultEnemy;
    std::vector<EnemyAssets> EnemiesForZones;

    void ReadFields(JsonFieldReader& r) {
        r.Read("DefaultEnemy", DefaultEnemy);
        r.Read("EnemiesForZones", EnemiesForZones);
    }

    // A template drawn from the zone's last entry that has any; DefaultEnemy otherwise.
    std::string GetRandomEnemy(int zone, engine::Random& random) const;
};

}  // namespace campfire
