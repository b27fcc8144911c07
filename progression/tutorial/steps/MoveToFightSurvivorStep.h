#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class MapBattlesModel;

// Has the camera follow a survivor of a battle; it goes on following.
class MoveToFightSurvivorStep : public ATutorialStep {
public:
    MoveToFightSurvivorStep(float zoom, float time) : _zoom(zoom), _time(time) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

private:
    float _zoom, _time;
    CameraController* _camera = nullptr;
    MapBattlesModel* _battles = nullptr;
};

}  // namespace campfire
