/*
 * Stores the destroyer's settings through chainable setters and calls its start and finish hooks,
 * each of which may be empty.
 */
#include "ui/components/DestroyerConfig.h"

#include <cmath>

namespace campfire {

DestroyerConfig& DestroyerConfig::SetDelay(float delay) {
    // Negative, infinite and NaN delays become 0, so -2 finishes without a delay while 0.5 is
    // kept.
    _delay = std::isfinite(delay) && delay > 0.f ? delay : 0.f;
    return *this;
}

DestroyerConfig& DestroyerConfig::SetDestroyType(DestroyerStoreTarget target) {
    _target = target;
    return *this;
}

DestroyerConfig& DestroyerConfig::SetCallback(std::function<void()> callback) {
    _onFinished = std::move(callback);
    return *this;
}

// Leaves the start hook in place along with the callback, so Run still works after a reset.
DestroyerConfig& DestroyerConfig::ClearConfig() {
    _delay = kDefaultDelay;
    _target = DestroyerStoreTarget::DestroyObject;
    return *this;
}

void DestroyerConfig::Run() {
    if (_start) _start();
}

void DestroyerConfig::Finish() {
    if (_onFinished) _onFinished();
}

}  // namespace campfire
