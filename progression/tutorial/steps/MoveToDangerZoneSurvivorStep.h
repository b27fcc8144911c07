#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class UnitsModel;
class SurvivorsModel;

// Has the camera follow the survivor that went into the dark first; it goes on following.
class MoveToDangerZoneSurvivorStep : public ATutorialStep {
public:
    MoveToDangerZoneSurvivorStep(float zoom, float time) : _zoom(zoom), _time(time) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    float _zoom, _time;
    CameraController* _camera = nullptr;
    UnitsModel* _units = nullptr;
    SurvivorsModel* _survivors = nullptr;
};

}  // namespace campfire
