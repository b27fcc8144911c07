#pragma once

#include <vector>

#include "base/json/JsonFieldReader.h"
#include "core/configs/AAssetConfig.h"
#include "shop/carousel/ui/CarouselBonusAssets.h"

namespace campfire {

// The carousel's names, texts and pictures per bonus kind.
class CarouselAssetsConfig : public AAssetConfig {
public:
    std::vector<CarouselBonusAssets> Assets;

    void ReadFields(JsonFieldReader& r) { r.Read("Assets", Assets); }
    // The first entry of that kind, or null.
    const CarouselBonusAssets* GetCarouselData(eCarouselBonusType type) const {
        for (const auto& a : Assets)
            if (a.Type == type) return &a;
        return nullptr;
    }
};

}  // namespace campfire
