#pragma once

#include "units/core/AUnitModule.h"
#include "world/camera/IClickableObject.h"

namespace campfire {

class ITutorialProgress;
class SurvivorsModel;
class WindowsService;

// A tap on a survivor: while it gathers without a speed-up the tap speeds the gathering up;
// otherwise it opens the survivor's upgrade window, following this unit. Locked survivors
// ignore taps.
class UnitWindow : public AUnitModule, public IClickableObject {
public:
    void Inject(engine::di::Injector& injector) override;
    void Clicked() override;

private:
    SurvivorsModel* _survivors = nullptr;
    WindowsService* _windows = nullptr;
    ITutorialProgress* _tutorials = nullptr;
};

}  // namespace campfire
