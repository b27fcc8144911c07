#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CameraController;
class ConfigsProviderService;
class PickaxeModeSwitch;

// Remembers the island view, then gives the camera the expedition scene's entry (no camera-updated signal: the island's listeners keep their view).
class SetupPickaxeCameraCommand : public engine::di::Command {
public:
    explicit SetupPickaxeCameraCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    ConfigsProviderService& _configs;
    CameraController& _camera;
    PickaxeModeSwitch& _switch;
};

}  // namespace campfire
