/*
 * Finds the camera entry for the current map's scene, hands it to the camera controller and then
 * signals that it was applied.
 */
#include "world/camera/SetupCameraCommand.h"

#include "config/CameraConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/log/Log.h"
#include "base/enums/EnumExtensions.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraUpdatedSignal.h"
#include "world/map/MapsModel.h"

namespace campfire {

SetupCameraCommand::SetupCameraCommand(engine::di::Injector& injector)
    : _maps(injector.Get<MapsModel>()),
      _configs(injector.Get<ConfigsProviderService>()),
      _camera(&injector.Get<CameraController>()),
      _updated(injector.Get<CameraUpdatedSignal>()) {}

void SetupCameraCommand::Execute() {
    const auto scene = EnumExtensions::exGetMapScene(_maps.CurrentMap());
    const auto* config = _configs.Get<CameraConfig>();
    const CameraForScene* entry = config ? config->GetSceneCameraData(scene, -1) : nullptr;
    // A missing config and a missing entry both end here, before the signal, so its listeners are
    // not told of a change.
    if (!entry) {
        engine::log::Error("CAMERA :: no camera entry is configured; the view stays as it is");
        return;
    }
    // An entry of another scene is still applied; the mismatch is only logged.
    if (entry->Scene != scene)
        engine::log::Warning("CAMERA :: no camera entry for " + std::string(EnumInfo<Constants::Scenes::Maps>::NameOf(scene)) +
                             "; the first entry is used");
    // The data must be in place before the dispatch, since listeners take up the new values from
    // it.
    _camera->SetCameraData(*config, *entry, config->GetManulaControllConfig());
    _updated.Dispatch();
}

}  // namespace campfire
