#pragma once

#include "engine/di/View.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class AlertsModel;
class AudioService;
class MapFacilitiesModel;
class MapFacility;

// A tap on a castaway still tied up: the help sound and the alert naming the campfire level
// whose light reaches it.
class IdleLockedSurvivorClick : public engine::di::View, public IClickableObject {
public:
    void Clicked() override;
    int Taps() const { return _taps; }
    // The level the alert names; -1 until the first tap found the campfire.
    int RequireLevel() const { return _requireLevel; }

protected:
    void Inject(engine::di::Injector& injector) override;

private:
    AudioService* _audio = nullptr;
    AlertsModel* _alerts = nullptr;
    MapFacilitiesModel* _facilities = nullptr;
    const MapFacility* _campfire = nullptr;
    int _requireLevel = -1;
    int _taps = 0;
};

}  // namespace campfire
