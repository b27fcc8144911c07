/*
 * Shows a running mission's icon, description, bar and count, and follows its progress. Update
 * events just store the newest values; RefreshPending draws them from LateUpdate or OnEnable, so
 * several events in a frame cost one redraw and start one slide.
 */
#include "progression/missions/ui/ActiveMissionItemState.h"

#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/missions/AMission.h"

namespace campfire {

namespace {
std::string Idle(double value) { return TextFormatterExtensions::exToIdleFormat(static_cast<float>(value), 1, 1); }
}  // namespace

void ActiveMissionItemState::SetMissionData(AMission* mission, ResourcesModel* resourcesModel, bool completeOnStart) {
    MissionItemState::SetMissionData(mission, resourcesModel, completeOnStart);
    if (!mission) return;
    // This holds for the first SetSlider call below: a running mission's bar jumps to its value,
    // while one completed on start slides.
    _canAnimateSlider = completeOnStart;
    _completeOnStart = completeOnStart;
    _updated = mission->OnMissionUpdated.Subscribe([this](float current, float target) {
        _pendingCurrent = current;
        _pendingTarget = target;
        _pending = true;
    });
    if (_icon) _icon->sprite = mission->Params().Icon;
    if (_description) _description->text = mission->Params().Description;
    // Anything still pending belongs to an earlier state, and would overwrite the values drawn
    // next.
    _pending = false;
    SetSlider(mission->Params().CurrentValue, mission->Params().TargetValue);
    _canAnimateSlider = true;
}

void ActiveMissionItemState::RefreshPending() {
    if (!_pending) return;
    _pending = false;
    SetSlider(_pendingCurrent, _pendingTarget);
}

// The first look at a running mission sets the bar; later progress slides; a mission met at its
// start fills from empty.
void ActiveMissionItemState::SetSlider(float current, float target) {
    float duration = 0.25f;
    // The bar runs from empty to full and the count reads as finished: 3 of 10 is shown as 10/10.
    if (_completeOnStart) {
        if (_progressFill) _progressFill->fillAmount = 0.f;
        current = target;
        duration = 0.4f;
    }
    // A target of 0 counts as full, which avoids dividing by zero; 3 of 12 gives 0.25.
    const float value = target > 0.f ? current / target : 1.f;
    if (_progressFill) {
        auto& tweens = GetRuntime().Tweens();
        // An older slide would go on writing the same fill against the new one.
        tweens.Kill(_progressFill);
        if (_canAnimateSlider) {
            engine::Image* fill = _progressFill;
            // The slide starts from the fill now on screen, so progress that arrives mid-slide
            // carries on without a jump.
            tweens.To<float>([fill] { return fill->fillAmount; }, [fill](const float& v) { fill->fillAmount = v; }, value, duration)
                .SetTarget(fill)
                .SetLifeObject(&fill->Object());
        } else {
            _progressFill->fillAmount = value;
        }
    }
    // The count changes at once, ahead of the sliding bar.
    if (_progressText) _progressText->text = Idle(current) + "/" + Idle(target);
}

void ActiveMissionItemState::Reset() {
    // Ends the subscription first, so no later event can set pending again; the bar and texts keep
    // what they last showed.
    _updated.Reset();
    _pending = false;
    _completeOnStart = false;
    _mission = nullptr;
}

engine::Transform* ActiveMissionItemState::MissionIconTransform() const { return _icon ? &_icon->GetTransform() : nullptr; }

// During a slide this is the fill on screen, not the value it is heading for.
float ActiveMissionItemState::ShownProgress() const { return _progressFill ? _progressFill->fillAmount : 0.f; }

}  // namespace campfire
