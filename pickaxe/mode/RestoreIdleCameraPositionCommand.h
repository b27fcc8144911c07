#pragma once

#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CameraController;

// Puts the island camera back at the look point remembered on entry, at once.
class RestoreIdleCameraPositionCommand : public engine::di::Command {
public:
    explicit RestoreIdleCameraPositionCommand(engine::di::Injector& injector);
    void Execute() override;

private:
    CameraController& _camera;
};

}  // namespace campfire
