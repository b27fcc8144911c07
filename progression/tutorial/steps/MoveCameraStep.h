#pragma once

#include <glm/vec3.hpp>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;

// Flies the camera to a point; done when it is there.
class MoveCameraStep : public ATutorialStep {
public:
    MoveCameraStep(glm::vec3 focusPosition, float zoom, float time) : _focusPosition(focusPosition), _zoom(zoom), _time(time) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    glm::vec3 _focusPosition;
    float _zoom, _time;
    CameraController* _camera = nullptr;
};

}  // namespace campfire
