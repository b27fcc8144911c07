#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class UnitsModel;

// Flies the camera to the first slime; done when it is there.
class MoveCameraToSlimeStep : public ATutorialStep {
public:
    MoveCameraToSlimeStep(float zoom, float time) : _zoom(zoom), _time(time) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    float _zoom, _time;
    CameraController* _camera = nullptr;
    UnitsModel* _units = nullptr;
};

}  // namespace campfire
