#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class SurvivorsModel;
class UnitsModel;

// Follows the survivor that entered the dark first among those still there.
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
