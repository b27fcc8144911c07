#pragma once

#include "units/resources/UnitResources.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class UIBaseProcessing;

// The bar over the expedition hero while it mines loot; it carries nothing and has no speed-up.
class UnitResourcesPickaxeSurvivor : public UnitResources {
public:
    // Template field: "_processingBar", the bar's object.
    static void ReadFields(UnitResourcesPickaxeSurvivor& c, const engine::ComponentFields& f);

    void Init(Unit* unit) override;
    void StartProcessing() override;
    void UpdateProcessing(float progress) override;
    void EndProcessing() override;

    UIBaseProcessing* _processingBar = nullptr;
};

}  // namespace campfire
