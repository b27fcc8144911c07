/*
 * Takes the smoke effect from the asset configuration and plays it through the pool, raising only
 * the height: a spot at y = 2 puffs at y = 3.
 */
#include "units/ai/tasks/campfire/SmokePuff.h"

#include "config/AssetsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "ui/components/PooledEffect.h"

namespace campfire {

void SmokePuff::Play(IPoolService* pool, const ConfigsProviderService* configs, engine::Runtime& runtime, const glm::vec3& at) {
    const auto* assets = configs ? configs->Get<AssetsConfig>() : nullptr;
    if (!assets) return;
    PooledEffect::Play(pool, runtime, assets->VFX_SmokeExplosion, {at.x, at.y + kHeight, at.z}, kLifetime);
}

}  // namespace campfire
