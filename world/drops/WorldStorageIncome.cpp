/*
 * Shows a gain as an icon with a "+count" text that appears after a delay, holds, then rises and
 * fades, and finally calls the caller back. A second routine can meanwhile keep the whole popup at
 * an offset from a target. The two do not depend on each other: one moves the holder, the other
 * the component's own transform.
 */
#include "world/drops/WorldStorageIncome.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "base/format/TextFormatterExtensions.h"
#include "ui/tweens/Ease.h"

namespace campfire {

void WorldStorageIncome::ReadFields(WorldStorageIncome& c, const engine::ComponentFields& f) {
    f.ReadObject("_holder", c._holder);
    f.ReadRef("_canvasGroup", c._canvasGroup);
    f.ReadRef("_icon", c._icon);
    f.ReadRef("_count", c._count);
}

// The holder's authored place, before any show moves it.
void WorldStorageIncome::Awake() {
    if (!_holder) return;
    _holderLocal = _holder->GetTransform().LocalPosition();
    _remembered = true;
}

std::string WorldStorageIncome::CountText(int count) { return "+" + TextFormatterExtensions::exToIdleFormat(static_cast<std::int32_t>(count), 1, 1); }

// The canvas group's value wins when there is one; _alpha stands in without it.
float WorldStorageIncome::Alpha() const { return _canvasGroup ? _canvasGroup->alpha : _alpha; }

void WorldStorageIncome::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void WorldStorageIncome::Show(const std::string& image, int count, float delay, std::function<void()> onFinish) {
    if (!_holder) _holder = &Object();
    // Covers a holder that was missing when Awake ran: its place must be recorded before the
    // routine moves it.
    if (!_remembered) Awake();
    // Invisible and scaled to nothing, so nothing shows during the delay.
    SetAlpha(0.f);
    _holder->GetTransform().SetLocalScale(glm::vec3(0.f));
    if (_icon) _icon->sprite = image;
    _text = CountText(count);
    if (_count) _count->text = _text;
    // Replaces the callback of a show still running, which then never fires.
    _onFinish = std::move(onFinish);
    StopRoutine(_animation);
    _animation = StartRoutine(ShowRoutine(delay));
}

engine::Routine WorldStorageIncome::ShowRoutine(float delay) {
    if (delay > 0.f) co_await engine::WaitSeconds{delay};
    auto& holder = _holder->GetTransform();
    SetAlpha(1.f);
    holder.SetLocalPosition(glm::vec3(0.f));
    holder.SetLocalScale(glm::vec3(1.f));
    _holder->SetActive(true);
    co_await engine::WaitSeconds{kPopTime};
    auto& clock = GetRuntime().Time();
    for (float elapsed = 0.f; elapsed < kRiseTime;) {
        elapsed += clock.DeltaTime();
        // The clamp keeps a long last frame from running past the end of the curve.
        const float a = Ease::Do(std::min(elapsed / kRiseTime, 1.f), EaseType::easeOut_x2);
        // Height comes from the curve alone, x and z from the remembered place. At a = 0.5 the
        // holder is half of kRiseHeight up and half faded.
        holder.SetLocalPosition(glm::vec3(_holderLocal.x, a * kRiseHeight, _holderLocal.z));
        SetAlpha(1.f - a);
        // No wait after the last step, so the completion comes in the same frame.
        if (elapsed < kRiseTime) co_await engine::NextFrame{};
    }
    _animation = {};
    // Handle and callback are emptied before the call, so the callback may start a new Show
    // without having its state wiped afterwards.
    if (auto done = std::exchange(_onFinish, nullptr)) done();
}

void WorldStorageIncome::LinkTo(engine::Transform& target, glm::vec3 offset) {
    // One target at a time: a new link replaces the old.
    StopRoutine(_follow);
    _follow = StartRoutine(FollowRoutine(&target, offset));
}

void WorldStorageIncome::StopLink() { StopRoutine(_follow); }

engine::Routine WorldStorageIncome::FollowRoutine(engine::Transform* target, glm::vec3 offset) {
    for (;;) {
        // The target is read every frame, so it must stay alive until the link is stopped,
        // replaced or the popup disabled.
        GetTransform().SetPosition(target->Position() + offset);
        co_await engine::NextFrame{};
    }
}

// Back in the pool: nothing keeps running, and no stale completion fires later.
void WorldStorageIncome::OnDisable() {
    _animation = {};
    _follow = {};
    _onFinish = nullptr;
}

}  // namespace campfire
