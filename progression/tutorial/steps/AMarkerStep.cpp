/*
 * Hands a marker to a callback at once if it exists, else looks for it each frame until it
 * appears. Dispose ends the wait and drops the callback.
 */
#include "progression/tutorial/steps/AMarkerStep.h"

#include <typeinfo>

#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "ui/components/TypeName.h"

namespace campfire {

void AMarkerStep::Inject(engine::di::Injector& injector) {
    _utils = &injector.Get<TutorialUtilsModel>();
    _updates = injector.TryGet<GameUpdateProviderService>();
}

void AMarkerStep::WithMarker(const std::string& markerType, std::function<void(TutorialMarker&)> found) {
    if (TutorialMarker* marker = _utils ? _utils->MarkerGet(markerType) : nullptr) {
        found(*marker);
        return;
    }
    _waitingFor = markerType;
    _found = std::move(found);
    // The time restarts with each wait, but the warned flag does not, so a step warns once in its
    // life.
    _waited = 0.f;
    if (_updates) _tick = _updates->EveryFrameUnscaled([this](float) { Poll(_updates->RealDeltaTime()); });
    else engine::log::Warning("TUTORIAL :: " + TypeName::Of(typeid(*this)) + " has no marker [" + markerType + "] and no frames to wait on");
}

void AMarkerStep::Poll(float unscaledDelta) {
    if (TutorialMarker* marker = _utils->MarkerGet(_waitingFor)) {
        _tick.Reset();
        // Moved out before the call, so the callback may start a new wait or dispose the step
        // without destroying the function that is running.
        auto found = std::move(_found);
        found(*marker);
        return;
    }
    // Frames of 0.02 s reach the limit after about 500 polls.
    _waited += unscaledDelta;
    if (!_warned && _waited >= kWaitWarningSeconds) {
        _warned = true;
        engine::log::Warning("TUTORIAL :: " + TypeName::Of(typeid(*this)) + " waits for the marker [" + _waitingFor + "] for " +
                             std::to_string(static_cast<int>(kWaitWarningSeconds)) + " s");
    }
}

void AMarkerStep::Dispose() {
    _tick.Reset();
    _found = nullptr;
}

}  // namespace campfire
