#pragma once

#include "ui/navigation/IPickaxeMode.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class SwitchToIdleModeSignal;
class SwitchToPickaxeModeSignal;

// The navigation bar's switch: the two signals whose command sequences carry it out.
class PickaxeMode : public IPickaxeMode {
public:
    explicit PickaxeMode(engine::di::Injector& injector);

    void SwitchToPickaxeMode() override;
    void SwitchToIdleMode() override;

private:
    SwitchToPickaxeModeSignal& _toPickaxe;
    SwitchToIdleModeSignal& _toIdle;
};

}  // namespace campfire
