#pragma once

#include <functional>
#include <string>

#include "engine/core/Subscription.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class GameUpdateProviderService;
class TutorialMarker;
class TutorialUtilsModel;

// A step that acts on a marker it needs: while the marker is not there yet it waits for it,
// and says so once after 10 s of real time.
class AMarkerStep : public ATutorialStep {
public:
    static constexpr float kWaitWarningSeconds = 10.f;

    void Inject(engine::di::Injector& injector) override;
    void Dispose() override;

protected:
    // `found` runs with the marker now, or on the frame it appears.
    void WithMarker(const std::string& markerType, std::function<void(TutorialMarker&)> found);
    TutorialUtilsModel* _utils = nullptr;

private:
    void Poll(float unscaledDelta);

    GameUpdateProviderService* _updates = nullptr;
    std::string _waitingFor;
    std::function<void(TutorialMarker&)> _found;
    float _waited = 0.f;
    bool _warned = false;
    engine::Subscription _tick;
};

}  // namespace campfire
