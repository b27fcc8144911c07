/*
 * Slides in a panel with the icon and description of a mission just completed, holds it and slides
 * it out. CanShow allows this while the pickaxe activity runs or the gear window is open;
 * completions at other times are dropped, not queued. When either condition ends, a check at the
 * end of the frame hides the panel early unless CanShow still holds. Inject must run before Start,
 * which uses the injector and makes the subscriptions that OnDestroy ends.
 */
#include "progression/missions/ui/MissionCompleteNotification.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/missions/AMission.h"
#include "progression/missions/CompleteMissionSignal.h"
#include "ui/hud/IPickaxeActivity.h"
#include "ui/windows/AWindowBase.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

namespace {
// The expedition's gear window covers the panel; it lives above this folder, so it is known by name.
const std::string kInventoryWindow = "GachaInventoryWindow";
// A full showing lasts 0.45 + 2 + 0.35 = 2.8.
constexpr float kInDuration = 0.45f, kStay = 2.f, kOutDuration = 0.35f;
}  // namespace

void MissionCompleteNotification::Inject(engine::di::Injector& injector) {
    _injector = &injector;
    _pickaxe = injector.TryGet<IPickaxeActivity>();
    _windows = injector.TryGet<WindowsService>();
}

void MissionCompleteNotification::Start() {
    if (_holder) _holder->Object().SetActive(false);
    if (auto* s = _injector->TryGet<CompleteMissionSignal>()) _completed = s->AddListener([this](AMission* m) { OnCompleteMission(m); });
    if (_pickaxe)
        _activity = _pickaxe->SubscribePickaxeActivity([this](bool active) {
            // Becoming active needs no action, since the panel appears on a completed mission
            // alone.
            if (!active) HideAtEndOfFrameIfHidden();
        });
    if (_windows) _closing = _windows->OnWindowStartClosing.Subscribe([this](AWindowBase& w) {
        if (_windows->ClassNameOf(w) == kInventoryWindow) HideAtEndOfFrameIfHidden();
    });
}

void MissionCompleteNotification::OnDestroy() {
    // Tweens go first, as they act on the holder and the canvas group.
    StopSequence();
    _completed.Reset();
    _activity.Reset();
    _closing.Reset();
}

bool MissionCompleteNotification::CanShow() const {
    if (_pickaxe && _pickaxe->IsPickaxeActive()) return true;
    if (!_windows) return false;
    for (const AWindowBase* w : _windows->OpenedWindows())
        if (_windows->ClassNameOf(*w) == kInventoryWindow) return true;
    return false;
}

void MissionCompleteNotification::OnCompleteMission(AMission* mission) {
    if (!mission || !CanShow() || !_holder) return;
    _holder->Object().SetActive(true);
    if (_icon) _icon->sprite = mission->Params().Icon;
    if (_description) _description->text = mission->Params().Description;
    ShowAnimation();
}

void MissionCompleteNotification::StopSequence() {
    if (_sequence.Valid()) _sequence.Kill();
    _sequence = engine::anim::Sequence();
    auto& tweens = GetRuntime().Tweens();
    // The tweens of HideAnimation aren't kept in the sequence, so they are reached through the
    // objects they move.
    if (_holder) tweens.Kill(_holder);
    if (_canvasGroup) tweens.Kill(_canvasGroup);
}

void MissionCompleteNotification::ShowAnimation() {
    // A mission completed while the panel is up restarts it from the hidden place with its own
    // text; two sequences would pull the holder both ways.
    StopSequence();
    _panelIsActive = true;
    _holder->anchoredPosition = glm::vec2(_holder->anchoredPosition.x, kHiddenY);
    if (_canvasGroup) _canvasGroup->alpha = 0.f;
    auto& tweens = GetRuntime().Tweens();
    const float x = _holder->anchoredPosition.x;
    _sequence = tweens.NewSequence();
    _sequence.Append(tweens.AnchoredMove(*_holder, glm::vec2(x, 0.f), kInDuration));
    // Join runs the fade alongside the move appended just before it, so each must directly follow
    // its move.
    if (_canvasGroup) _sequence.Join(tweens.Fade(*_canvasGroup, 1.f, kInDuration));
    _sequence.AppendInterval(kStay);
    _sequence.Append(tweens.AnchoredMove(*_holder, glm::vec2(x, kHiddenY), kOutDuration));
    if (_canvasGroup) _sequence.Join(tweens.Fade(*_canvasGroup, 0.f, kOutDuration));
    // Once the panel has left by itself the flag is down, and a late HideAnimation does nothing.
    _sequence.SetLifeObject(&Object()).OnComplete([this] { _panelIsActive = false; });
}

void MissionCompleteNotification::HideAnimation() {
    // The flag makes a second hide request harmless while the first is still sliding out.
    if (!_panelIsActive || !_holder) return;
    _panelIsActive = false;
    // The running sequence would otherwise go on with its stay and its own way out. The new tweens
    // start from wherever the panel is, even halfway in.
    StopSequence();
    auto& tweens = GetRuntime().Tweens();
    tweens.AnchoredMove(*_holder, glm::vec2(_holder->anchoredPosition.x, kHiddenY), kOutDuration);
    if (_canvasGroup) tweens.Fade(*_canvasGroup, 0.f, kOutDuration);
}

// The window or mode that covered the panel may be replaced within the frame.
void MissionCompleteNotification::HideAtEndOfFrameIfHidden() {
    // Replaces a check already waiting, so several events in one frame end in a single decision.
    StopRoutine(_check);
    _check = StartRoutine([this]() -> engine::Routine {
        co_await engine::EndOfFrame{};
        // Asked again after the wait: if the pickaxe stops but the gear window is open by then,
        // the panel stays.
        if (!CanShow()) HideAnimation();
    });
}

}  // namespace campfire
