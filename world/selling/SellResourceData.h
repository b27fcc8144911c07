#pragma once

namespace engine {
class Transform;
}

namespace campfire {

class Resource;

// One sale from the storage window: what is sold, how many units, for how many coins, and
// where the coins fly from (may be null).
struct SellResourceData {
    Resource* SoldResource = nullptr;
    double ResourceAmount = 0;
    double CurrencyIncome = 0;
    engine::Transform* ParticlesTransform = nullptr;
};

}  // namespace campfire
