#pragma once

#include "ui/components/BaseObjectView.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class AlertsModel;
class MapFacilitiesModel;
class WindowsService;

// A building whose screen opens once the campfire has reached level 5; below that a tap names
// the level to reach. Not a registered facility: it has no level of its own.
class CampfireGatedFacility : public BaseObjectView, public IClickableObject {
public:
    static constexpr int kCampfireLevelNeeded = 5;

    void Clicked() override;

protected:
    void Inject(engine::di::Injector& injector) override;
    virtual void RequestScreen(WindowsService& windows) = 0;

private:
    AlertsModel* _alerts = nullptr;
    WindowsService* _windows = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
};

}  // namespace campfire
