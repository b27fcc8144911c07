/*
 * Fades a full-screen image in and out and switches its object on and off around the fade. The
 * _isActive flag turns at the start of a fade, so during a fade-out the shading already counts as
 * hidden while its object is still active.
 */
#include "progression/tutorial/TutorialShading.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void TutorialShading::Show(bool isOpaque) {
    if (_isActive) return;
    _isActive = true;
    Object().SetActive(true);
    // A fade-out still running would end by switching the object off under this new show.
    StopFades();
    SetAlpha(0.f);
    if (!_image) return;
    engine::Color end = _image->color;
    end.a = isOpaque ? 1.f : kTranslucentAlpha;
    GetRuntime().Tweens().ColorTo(*_image, end, kFadeDuration).SetUnscaled();
}

void TutorialShading::Hide(bool instantly) {
    if (instantly) {
        _isActive = false;
        StopFades();
        Object().SetActive(false);
        return;
    }
    // Checked only for the fading hide: an instant one must still be able to cut short a fade-out
    // that has already cleared the flag.
    if (!_isActive) return;
    _isActive = false;
    StopFades();
    if (!_image) {
        Object().SetActive(false);
        return;
    }
    engine::Color end = _image->color;
    end.a = 0.f;
    GetRuntime().Tweens().ColorTo(*_image, end, kFadeDuration).SetUnscaled().OnComplete([this] { Object().SetActive(false); });
}

void TutorialShading::SetInteract(bool value) {
    if (_raycast) _raycast->raycastTarget = value;
}

void TutorialShading::StopFades() {
    if (_image) GetRuntime().Tweens().Kill(_image);
}

void TutorialShading::SetAlpha(float alpha) {
    if (_image) _image->color.a = alpha;
}

// The fade-out's completion captures this, so no fade may outlive the component.
void TutorialShading::OnDestroy() { StopFades(); }

}  // namespace campfire
