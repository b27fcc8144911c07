#include "pickaxe/PickaxeMode.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeMode::PickaxeMode(engine::di::Injector& injector) : _pickaxe(injector.Get<PickaxeModel>()) {}

void PickaxeMode::SwitchToPickaxeMode() {
    engine::log::Info("NAVIGATION :: pickaxe mode on (the expedition screen is not in the game yet)");
    _pickaxe.EnterPickaxeMode();
}

void PickaxeMode::SwitchToIdleMode() {
    if (_pickaxe.IsPickaxeActive()) _pickaxe.ExitPickaxeMode();
}

}  // namespace campfire
