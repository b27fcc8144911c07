#pragma once

#include "ui/navigation/IPickaxeMode.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;

// The navigation bar's switch, carried out by the expedition model.
class PickaxeMode : public IPickaxeMode {
public:
    explicit PickaxeMode(engine::di::Injector& injector);

    void SwitchToPickaxeMode() override;
    void SwitchToIdleMode() override;

private:
    PickaxeModel& _pickaxe;
};

}  // namespace campfire
