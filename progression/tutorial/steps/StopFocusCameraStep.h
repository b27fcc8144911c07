/*
 * Declares a tutorial step that carries two flags from its constructor to Start, where they go to
 * the camera's FocusStop.
 */
#pragma once

#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class CameraController;

// Ends the camera's focus.
class StopFocusCameraStep : public ATutorialStep {
public:
    StopFocusCameraStep(bool savePosition, bool saveZoom) : _savePosition(savePosition), _saveZoom(saveZoom) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    bool _savePosition, _saveZoom;
    // Null until Inject, and tested in Start.
    CameraController* _camera = nullptr;
};

}  // namespace campfire
