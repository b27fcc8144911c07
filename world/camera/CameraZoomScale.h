/*
 * Scales a label by the camera's normalized zoom through one subscription held for its life, while
 * enabling and disabling only switch whether zoom events are applied.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace campfire {

class CameraController;
struct CameraZoomInfo;

// Grows world labels as the camera zooms out.
class CameraZoomScale : public engine::di::View {
public:
    // Normalized zoom 0 gives scale 1, 0.5 gives 1.5.
    static constexpr float ScaleCoefficient = 1.f;

    void Enable();
    void Disable();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }

private:
    void ApplyZoom(float normalized);

    CameraController* _camera = nullptr;
    engine::Subscription _zoomChanged;
    bool _following = false;
};

}  // namespace campfire
