#include "config/EnemiesAssetsConfig.h"

#include "engine/random/Random.h"

namespace campfire {

std::string EnemiesAssetsConfig::GetRandomEnemy(int zone, engine::Random& random) const {
    const std::string* drawn = nullptr;
    for (const auto& entry : EnemiesForZones) {
        if (entry.ZoneID != zone) continue;
        // The last matching entry decides, an empty one too: it draws none and the default comes.
        drawn = entry.Units.empty() ? nullptr
                                    : &entry.Units[static_cast<std::size_t>(random.Range(0, static_cast<int>(entry.Units.size())))];
    }
    return drawn ? *drawn : DefaultEnemy;
}

}  // namespace campfire
