#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/alerts/AAlert.h"
#include "ui/alerts/AlertRequest.h"

namespace campfire {

// An alert of kind T: grows in, stays Duration seconds (restarted by every new request of its
// kind), then rises and fades away. Everything runs on real time, so alerts run while the game
// is paused.
template <class T>
class ABasicAlert : public AAlert {
public:
    using Request = T;
    static constexpr float kAppear = 0.2f;
    static constexpr float kHide = 0.2f;
    static constexpr float kRise = 125.f;

    engine::RectTransform* _holder = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;

    std::type_index AlertType() const override { return typeid(T); }
    bool IsHiding() const override { return _hiding; }
    const T* Data() const { return _data.get(); }
    float TimeLeft() const { return _animTimeLeft; }

    void ResetTimer() override { _animTimeLeft = _totalAnimTime; }

    void RefreshData(std::shared_ptr<AlertRequest> data) override {
        if (auto typed = std::dynamic_pointer_cast<T>(data)) _data = std::move(typed);
        RefreshInfo();
        if (!_hiding) SetStartPosition();
    }

    void Punch() override {
        if (_hiding || !_holder) return;
        auto& tweens = GetRuntime().Tweens();
        tweens.Complete(&_holder->GetTransform());
        tweens.Kill(&_holder->GetTransform());
        tweens.PunchScale(_holder->GetTransform(), glm::vec3{0.1f, 0.2f, 0.f}, 0.1f, 10, 1.f).SetUnscaled();
    }

    void Spawn(std::shared_ptr<AlertRequest> data, std::function<void(AAlert&)> closed) override {
        PrepareAlertToSpawn(std::dynamic_pointer_cast<T>(data));
        Show(std::move(closed));
    }

    void Show(std::function<void(AAlert&)> callback) {
        StopRoutine(_showRoutine);
        _showRoutine = StartRoutine([this, callback = std::move(callback)]() -> engine::Routine { return ShowRoutine(callback); });
    }

protected:
    void Awake() override {
        _selfRect = GetComponent<engine::RectTransform>();
        if (Object().Parent()) _canvasRect = Object().Parent()->GetComponent<engine::RectTransform>();
    }

    // Each kind fills its labels from _data here.
    virtual void RefreshInfo() {}

    void PrepareAlertToSpawn(std::shared_ptr<T> data) {
        _data = data ? std::move(data) : std::make_shared<T>();
        _totalAnimTime = _animTimeLeft = _data->Duration;
        if (_holder) _holder->GetTransform().SetLocalScale({0.f, 0.f, 0.f});
        RefreshInfo();
    }

    // A fraction of the overlay's height up from its bottom edge, as an offset from the alert's
    // own (authored) anchors; the bottom edge sits (1 - pivot.y) * h below the overlay's pivot and
    // canvas y runs down. Alerts are authored anchored at the overlay's middle.
    void SetStartPosition() {
        if (!_selfRect || !_data) return;
        const float h = ParentHeight();
        const float pivotY = _canvasRect ? _canvasRect->pivot.y : 0.5f;
        const float uv = std::clamp(_data->PositionUV, 0.f, 1.f);
        _selfRect->anchoredPosition.y = h * (1.f - pivotY) - h * uv;
    }

    std::shared_ptr<T> _data;

private:
    float ParentHeight() const {
        if (_canvasRect) return _canvasRect->WorldRect().h;
        return 960.f;
    }

    engine::Routine ShowRoutine(std::function<void(AAlert&)> callback) {
        auto& tweens = GetRuntime().Tweens();
        SetStartPosition();
        _hiding = false;
        if (_canvasGroup) {
            tweens.Kill(_canvasGroup);
            _canvasGroup->alpha = 0.f;
            tweens.Fade(*_canvasGroup, 1.f, kAppear).SetUnscaled();
        }
        if (_holder) {
            engine::anim::Tween grow = tweens.Scale(_holder->GetTransform(), glm::vec3{1.f, 1.f, 1.f}, kAppear).SetUnscaled();
            co_await grow;
        }
        while (_animTimeLeft > 0.f) {
            co_await engine::NextFrame{};
            _animTimeLeft -= GetRuntime().Time().UnscaledDeltaTime();
        }
        _hiding = true;
        if (_canvasGroup) tweens.Fade(*_canvasGroup, 0.f, kHide).SetUnscaled();
        if (_selfRect) {
            const glm::vec2 up{_selfRect->anchoredPosition.x, _selfRect->anchoredPosition.y - kRise};
            engine::anim::Tween rise = tweens.AnchoredMove(*_selfRect, up, kHide).SetUnscaled();
            co_await rise;
        }
        if (callback) callback(*this);
    }

    float _totalAnimTime = 0.f;
    float _animTimeLeft = 0.f;
    engine::RoutineHandle _showRoutine;
    engine::RectTransform* _selfRect = nullptr;
    engine::RectTransform* _canvasRect = nullptr;
    bool _hiding = false;
};

}  // namespace campfire
