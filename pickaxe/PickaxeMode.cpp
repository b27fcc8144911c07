/*
 * Turns the two navigation requests into signal dispatches and logs each one first. No mode is
 * stored here, so asking twice dispatches twice. Both signals are held by reference from the
 * injector.
 */
#include "pickaxe/PickaxeMode.h"

#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/mode/SwitchToIdleModeSignal.h"
#include "pickaxe/mode/SwitchToPickaxeModeSignal.h"

namespace campfire {

PickaxeMode::PickaxeMode(engine::di::Injector& injector)
    : _toPickaxe(injector.Get<SwitchToPickaxeModeSignal>()), _toIdle(injector.Get<SwitchToIdleModeSignal>()) {}

void PickaxeMode::SwitchToPickaxeMode() {
    engine::log::Info("NAVIGATION :: to the expedition");
    _toPickaxe.Dispatch();
}

void PickaxeMode::SwitchToIdleMode() {
    engine::log::Info("NAVIGATION :: back to the island");
    _toIdle.Dispatch();
}

}  // namespace campfire
