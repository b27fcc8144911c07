#pragma once

namespace campfire {

// A short message that shows over the game and goes by itself; the request's class selects the
// kind of alert.
class AlertRequest {
public:
    virtual ~AlertRequest() = default;

    float PositionUV = 0.5f;  // height as a fraction of the overlay: 0 bottom, 1 top (clamped)
    float Duration = 1.5f;    // seconds fully shown
};

}  // namespace campfire
