#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CameraController;
class CameraUpdatedSignal;
class ConfigsProviderService;
class MapsModel;

// Applies the camera entry of the current map's scene.
class SetupCameraCommand : public engine::di::Command {
public:
    explicit SetupCameraCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    MapsModel& _maps;
    ConfigsProviderService& _configs;
    CameraController* _camera;
    CameraUpdatedSignal& _updated;
};

}  // namespace campfire
