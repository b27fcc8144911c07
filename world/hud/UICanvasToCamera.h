#pragma once

#include "engine/di/View.h"

namespace campfire {

class CameraController;

// Turns a world-space canvas to the camera's rotation when it starts, and after every frame's
// updates when `always` is set.
class UICanvasToCamera : public engine::di::View {
public:
    bool always = false;

    void SetCamera();

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override { SetCamera(); }
    void LateUpdate() override {
        if (always) SetCamera();
    }

private:
    CameraController* _camera = nullptr;
};

}  // namespace campfire
