#pragma once

#include "world/camera/IClickableObject.h"
#include "world/facilities/BasicFacility.h"

namespace engine {
class Transform;
}

namespace campfire {

class AlertsModel;
class ITutorialProgress;
class WindowsService;

// The storage building: survivors unload into it, and a tap opens the storage window once
// the player has been shown how to sell.
class StorageFacility : public BasicFacility, public IClickableObject {
public:
    static void ReadFields(StorageFacility& c, const engine::ComponentFields& f) { ReadBaseFields(c, f); }

    static constexpr const char* kLockedText = "Keep progressing to unlock";

    eFacilityType FacilityType() const override { return eFacilityType::Storage; }
    void Clicked() override;
    // Where carried resources are unloaded and the world drops fly from.
    engine::Transform& ResourcesIncomePoint();

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    WindowsService* _windows = nullptr;
    AlertsModel* _alerts = nullptr;
    ITutorialProgress* _tutorials = nullptr;
};

}  // namespace campfire
