#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class UnitsModel;

// Flies the camera to a survivor's unit; done when it is there.
class MoveCameraToSurvivorStep : public ATutorialStep {
public:
    MoveCameraToSurvivorStep(int survivorId, float zoom, float time) : _survivorId(survivorId), _zoom(zoom), _time(time) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    int _survivorId;
    float _zoom, _time;
    CameraController* _camera = nullptr;
    UnitsModel* _units = nullptr;
};

}  // namespace campfire
