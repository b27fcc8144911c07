/*
 * Declares a tutorial step without settings, which needs only Inject before Start to reach the
 * camera.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;

// Ends the camera's follow.
class StopFollowCameraStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    CameraController* _camera = nullptr;
};

}  // namespace campfire
