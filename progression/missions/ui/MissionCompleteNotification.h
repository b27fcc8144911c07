#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace campfire {

class AMission;
class IPickaxeActivity;
class WindowsService;

// Drops in from the top for a completed mission while the mission panel cannot be seen: on the
// expedition or with the gear inventory open.
class MissionCompleteNotification : public engine::di::View {
public:
    // The canvas runs down: above the screen is negative.
    static constexpr float kHiddenY = -300.f;

    // From the template.
    engine::RectTransform* _holder = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _icon = nullptr;
    engine::Label* _description = nullptr;

    void OnCompleteMission(AMission* mission);
    bool CanShow() const;
    bool IsPanelActive() const { return _panelIsActive; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowAnimation();
    void HideAnimation();
    void HideAtEndOfFrameIfHidden();
    void StopSequence();

    engine::di::Injector* _injector = nullptr;
    IPickaxeActivity* _pickaxe = nullptr;
    WindowsService* _windows = nullptr;
    engine::anim::Sequence _sequence;
    bool _panelIsActive = false;
    engine::Subscription _completed, _activity, _closing;
    engine::RoutineHandle _check;
};

}  // namespace campfire
