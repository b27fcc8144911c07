/*
 * Restores the camera in one synchronous call; it relies on SetupPickaxeCameraCommand having saved
 * the position on the way in.
 */
#include "pickaxe/mode/RestoreIdleCameraPositionCommand.h"

#include "engine/di/Injector.h"
#include "world/camera/CameraController.h"

namespace campfire {

RestoreIdleCameraPositionCommand::RestoreIdleCameraPositionCommand(engine::di::Injector& injector)
    : _camera(injector.Get<CameraController>()) {}

void RestoreIdleCameraPositionCommand::Execute() { _camera.RestorePositionFast(); }

}  // namespace campfire
