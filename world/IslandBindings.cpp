#include "world/IslandBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "config/CameraConfig.h"
#include "world/camera/CameraBounds.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraUpdatedSignal.h"
#include "world/camera/CameraZoomScale.h"
#include "world/camera/EmptyClickable.h"
#include "world/camera/SetupCameraCommand.h"
#include "world/interactions/InteractionPoints.h"
#include "world/interactions/RemoteInteractionPoints.h"

namespace campfire {

void BindIsland(GameBindings& b) {
    b.AssetConfig<CameraConfig>();

    b.Signal<CameraUpdatedSignal>();
    b.Controller<CameraController>();

    b.StartStep<SetupCameraCommand>(eGameStartStep::SetupCamera);
}

void RegisterIslandComponents(engine::ComponentRegistry& r) {
    r.Register<CameraController>("CameraController", &CameraController::ReadFields);
    r.Register<CameraBounds>("CameraBounds", &CameraBounds::ReadFields);
    r.Register<CameraZoomScale>("CameraZoomScale");
    r.Register<EmptyClickable>("EmptyClickable");
    r.Register<InteractionPoints>("InteractionPoints", &InteractionPoints::ReadFields);
    r.Register<RemoteInteractionPoints>("RemoteInteractionPoints", &RemoteInteractionPoints::ReadFields);
}

}  // namespace campfire
