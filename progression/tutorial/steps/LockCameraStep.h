#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;

// Locks or frees the camera's movement and zoom.
class LockCameraStep : public ATutorialStep {
public:
    explicit LockCameraStep(bool needLock) : _needLock(needLock) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _needLock;
    CameraController* _camera = nullptr;
};

}  // namespace campfire
