#pragma once

#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"
#include "units/objects/AssetsEnumVfx.h"
#include "units/objects/UnitObjectProjectile.h"

namespace campfire {

// The projectile and the hit effect of each ranged weapon a unit fires.
class UnitObjectsConfig : public AAssetConfig {
public:
    UnitObjectProjectile Projectile;
    AssetsEnumVfx ProjectileHitVfx;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Projectile", Projectile);
        r.Read("ProjectileHitVfx", ProjectileHitVfx);
    }
};

}  // namespace campfire
