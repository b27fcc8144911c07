#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace campfire {

class CameraController;

// On the audio listener's object under the camera rig: the further the view zooms out, the further
// back the listener sits (0 fully zoomed in, MaxPositionZ fully out), so the island's sounds
// fade with the zoom.
class AudioListenerController : public engine::Component {
public:
    static constexpr float MaxPositionZ = -30.f;

    // Where the listener sits for that zoom value between the close and far zoom.
    static float PositionZ(float zoom, float zoomClose, float zoomFar);

protected:
    void Start() override;
    void Update() override;

private:
    // The rig this listener sits under; a rig of another scene may already be gone.
    CameraController* _camera = nullptr;
    std::weak_ptr<int> _cameraAlive;
};

}  // namespace campfire
