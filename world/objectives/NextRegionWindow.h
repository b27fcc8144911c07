#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>

#include "engine/routines/Routine.h"
#include "ui/windows/AWindowWithArgs.h"
#include "world/objectives/NextRegionWindowRequest.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

namespace campfire {

class ShowGameplayUISignal;
class UIButtonComponent;

// The announcement of the next region. Its texts and art are all in its template; the close
// button appears after a second, so an early tap cannot dismiss it unread.
class NextRegionWindow : public AWindowWithArgs<NextRegionWindowRequest> {
public:
    static constexpr float kCloseDelay = 1.f;
    static constexpr float kCloseFadeTime = 0.5f;

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override { _showGameplayUI = nullptr; }

    engine::CanvasGroup* _closeButtonGrp = nullptr;
    UIButtonComponent* _closeButton = nullptr;
    engine::SceneObject* _animTransform = nullptr;

    // max(reference aspect / display aspect, 1): narrower displays enlarge the content.
    static float ContentScale(float referenceWidth, float referenceHeight, float displayWidth, float displayHeight);

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    ShowGameplayUISignal* _showGameplayUI = nullptr;
    engine::Subscription _closeToken;
    engine::RoutineHandle _showClose;
};

}  // namespace campfire
