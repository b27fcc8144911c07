#pragma once

#include <string>

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;
class Unit;

// Takes the camera to a unit the step looks up: flies there and ends on arrival, or starts
// following it and ends at once. Without the unit it logs and ends.
class ACameraToUnitStep : public ATutorialStep {
public:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Dispose() override;

protected:
    enum class eCameraMove { Focus, Follow };

    ACameraToUnitStep(eCameraMove move, float zoom, float time) : _move(move), _zoom(zoom), _time(time) {}

    virtual void InjectTarget(engine::di::Injector& injector) = 0;
    virtual Unit* TargetUnit() const = 0;
    // The log line's words for the unit that is missing.
    virtual std::string MissingTarget() const = 0;

private:
    eCameraMove _move;
    float _zoom, _time;
    CameraController* _camera = nullptr;
};

}  // namespace campfire
