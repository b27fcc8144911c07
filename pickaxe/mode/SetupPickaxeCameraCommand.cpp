/*
 * Saves the current camera position and then applies the expedition's entry from the camera
 * config, unless this entry was marked as ignored. Both steps work on the same controller, so the
 * save has to come before the change.
 */
#include "pickaxe/mode/SetupPickaxeCameraCommand.h"

#include "base/constants/Scenes.h"
#include "config/CameraConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/mode/PickaxeModeSwitch.h"
#include "world/camera/CameraController.h"

namespace campfire {

SetupPickaxeCameraCommand::SetupPickaxeCameraCommand(engine::di::Injector& injector)
    : _configs(injector.Get<ConfigsProviderService>()),
      _camera(injector.Get<CameraController>()),
      _switch(injector.Get<PickaxeModeSwitch>()) {}

void SetupPickaxeCameraCommand::Execute() {
    if (_switch.EntryIgnored()) return;
    using Constants::Scenes::Maps;
    const auto* config = _configs.Get<CameraConfig>();
    const CameraForScene* entry = config ? config->GetSceneCameraData(Maps::Map_0_Pickaxe, -1) : nullptr;
    // Done ahead of the check below, so the position is saved even when no entry is configured.
    _camera.SaveCameraPositionParams(0.33f);
    if (!entry) {
        engine::log::Error("CAMERA :: no camera entry is configured; the expedition is seen from the island's view");
        return;
    }
    // The lookup can hand back another scene's entry; it is applied all the same, after a warning.
    if (entry->Scene != Maps::Map_0_Pickaxe) engine::log::Warning("CAMERA :: no camera entry for Map_0_Pickaxe; the first entry is used");
    _camera.SetCameraData(*config, *entry, config->GetManulaControllConfig());
}

}  // namespace campfire
