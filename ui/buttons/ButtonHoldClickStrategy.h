#pragma once

#include <memory>

#include "ui/buttons/AButtonClickStrategy.h"

namespace campfire {

// Clicks again and again while the finger stays down, a little faster each time (never faster
// than every 0.067 s); a short tap clicks on release.
class ButtonHoldClickStrategy : public AButtonClickStrategy {
public:
    static constexpr float kMinimalDelay = 0.067f;
    static constexpr float kAcceleration = 0.9f;

    using AButtonClickStrategy::AButtonClickStrategy;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Dispose() override;

private:
    std::shared_ptr<bool> _cancellationToken;
    bool _clickInited = false;
};

}  // namespace campfire
