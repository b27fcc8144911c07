#pragma once

#include "engine/core/Event.h"
#include "engine/di/View.h"

namespace campfire {

class UiOverlayInputBlockerController;

// Slides its rectangle down by its own height while input is blocked, back when it is not.
class UIButtonsHider : public engine::di::View {
public:
    static constexpr float kDuration = 0.5f;

    void OnUiBlocked();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;

private:
    UiOverlayInputBlockerController* _blocker = nullptr;
    engine::Subscription _token;
};

}  // namespace campfire
