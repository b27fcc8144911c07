#pragma once

#include "units/core/AUnitModule.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class ITutorialProgress;
class SurvivorsModel;

// A tap on a survivor: while it gathers without a speed-up the tap speeds the gathering up;
// otherwise it is meant for the survivor's upgrade window. Locked survivors ignore taps.
class UnitWindow : public AUnitModule, public IClickableObject {
public:
    void Inject(engine::di::Injector& injector) override;
    void Clicked() override;

    int SpeedUps() const { return _speedUps; }
    int WindowRequests() const { return _windowRequests; }

private:
    SurvivorsModel* _survivors = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    int _speedUps = 0;
    int _windowRequests = 0;
};

}  // namespace campfire
