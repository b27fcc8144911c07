#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// On the audio listener's object under the camera rig: the further the view zooms out, the further
// back the listener sits (0 fully zoomed in, MaxPositionZ fully out), so the island's sounds
// fade with the zoom.
class AudioListenerController : public engine::Component {
public:
    static constexpr float MaxPositionZ = -30.f;

    // Where the listener sits for that zoom value between the close and far zoom.
    static float PositionZ(float zoom, float zoomClose, float zoomFar);

protected:
    void Update() override;
};

}  // namespace campfire
