/*
 * Shows and hides a widget from a set of reason bits, animating the change or applying it at once.
 * Public calls edit _state and go through HideInternal or ShowInternal, which keep _hidden in step
 * and call the virtual OnHidden and OnShowed. An animated hide calls OnHidden only when its tween
 * ends, while OnShowed runs before the opening animation starts.
 */
#include "units/icons/UIIcon.h"

#include <glm/glm.hpp>

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/tweens/TweenExtensions.h"

namespace campfire {

namespace {
constexpr auto kManual = static_cast<std::int32_t>(UIIconHideState::HiddenManually);
}

void UIIcon::ReadFields(UIIcon& c, const engine::ComponentFields& f) { ReadIconFields(c, f); }

void UIIcon::ReadIconFields(UIIcon& c, const engine::ComponentFields& f) {
    f.Read("_hideMask", c._hideMask);
    f.ReadRef("_canvasRenderer", c._canvasRenderer);
    f.ReadRef("_canvas", c._canvas);
    f.ReadObject("_uiHolder", c._uiHolderObject);
    f.ReadRef("_icon", c._icon);
}

void UIIcon::Awake() {
    if (_uiHolderObject) _uiHolder = &_uiHolderObject->GetTransform();
}

// With a canvas this stays true through an animated hide, since OnHidden disables it at the end;
// without one it turns false as the hide begins.
bool UIIcon::CanvasEnabled() const { return _canvasRenderer ? _canvasRenderer->Enabled() : !_hidden; }

void UIIcon::SetIcon(const std::string& sprite) {
    if (_icon) _icon->sprite = sprite;
}

void UIIcon::HideInternal(bool instant) {
    if (_hidden) return;
    _hidden = true;
    auto& tweens = GetRuntime().Tweens();
    if (_canvas) {
        tweens.Kill(_canvas, true);
        tweens.Kill(&_canvas->GetTransform(), true);
    }
    if (_uiHolder) tweens.Kill(_uiHolder, true);
    if (instant || !_canvas) {
        OnHidden();
        return;
    }
    TweenExtensions::DoHideFancyUI(*_canvas, kHideTime, [this] { OnHidden(); });
}

void UIIcon::ShowInternal(bool instant) {
    // One cleared reason is not enough: with _state 3, removing 2 leaves 1 and the widget stays
    // hidden.
    if (_state != 0 || !_hidden) return;
    _hidden = false;
    if (_canvas) {
        auto& tweens = GetRuntime().Tweens();
        // Running tweens end before OnShowed, so nothing a closing animation does can land after
        // the widget is open again.
        tweens.Kill(_canvas, true);
        tweens.Kill(&_canvas->GetTransform(), true);
    }
    OnShowed();
    if (!_canvas) return;
    if (instant) {
        _canvas->Object().SetActive(true);
        _canvas->alpha = 1.f;
        _canvas->GetTransform().SetLocalScale(glm::vec3(1.f));
    } else {
        TweenExtensions::DoShowFancyUI(*_canvas, kShowTime, nullptr);
    }
}

void UIIcon::AddHideState(std::int32_t flags) {
    // A call with any bit outside the mask is dropped whole: with mask 1, flags 3 does not set bit
    // 1 either.
    if ((flags & ~_hideMask) != 0) return;  // a reason this widget does not take
    if (Has(flags)) return;
    _state |= flags;
    HideInternal(true);
}

void UIIcon::RemoveHideState(std::int32_t flags) {
    if (!Has(flags)) return;
    _state &= ~flags;
    ShowInternal(false);
}

void UIIcon::Hide() {
    HideInternal(false);
    // Set even when HideInternal returned early, so a widget already hidden for another reason
    // also waits for Show.
    _state |= kManual;
}

void UIIcon::HideInstant() {
    HideInternal(true);
    _state |= kManual;
}

void UIIcon::Show() {
    if (!Has(kManual)) return;
    _state &= ~kManual;
    ShowInternal(false);
}

void UIIcon::ShowInstant() {
    if (!Has(kManual)) return;
    _state &= ~kManual;
    ShowInternal(true);
}

void UIIcon::OnShowed() {
    if (_canvasRenderer) _canvasRenderer->SetEnabled(true);
}

void UIIcon::OnHidden() {
    // The zero scale is undone by ShowInternal, not by OnShowed.
    if (_canvas) _canvas->GetTransform().SetLocalScale(glm::vec3(0.f));
    if (_canvasRenderer) _canvasRenderer->SetEnabled(false);
}

void UIIcon::Bounce(float scale) {
    if (!_uiHolder) return;
    auto& tweens = GetRuntime().Tweens();
    tweens.Kill(_uiHolder, true);
    tweens.PunchScale(*_uiHolder, glm::vec3(scale, scale, 0.f), kBounceTime, 4, 1.f);
}

}  // namespace campfire
