/*
 * Lets a window animate through a strategy component found on its own object, and keeps the
 * current show and hide tweens so that a repeated call joins a running one instead of restarting
 * it. A canvas asks for a tween and later raises the window's completion events; the listeners set
 * up in Awake turn those events into the opened and hiding flags. Awake therefore has to run
 * before the first show for the flags to follow.
 */
#include "ui/windows/AWindowAnimated.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/windows/IWindowAnimationStrategy.h"

namespace campfire {

void AWindowAnimated::Awake() {
    // The first matching component wins; later ones are ignored.
    for (const auto& c : Object().Components())
        if (auto* s = dynamic_cast<IWindowAnimationStrategy*>(c.get())) {
            _animationStrategy = s;
            break;
        }
    if (!_animationStrategy)
        engine::log::Warning("WINDOWS :: [" + Object().Name() + "] has no animation strategy; it opens and closes at once");
    _shown = CompleteShowEvent.Subscribe([this] { _isOpened = true; });
    _hidden = CompleteHideEvent.Subscribe([this] {
        _isOpened = false;
        _isHideActive = false;
    });
}

engine::anim::Tween AWindowAnimated::ShowAnimation() {
    if (_showAnimation.IsActive()) return _showAnimation;
    _showAnimation = _animationStrategy ? _animationStrategy->ShowAnimation() : engine::anim::Tween{};
    return _showAnimation;
}

engine::anim::Tween AWindowAnimated::HideAnimation() {
    // A hide stops a show where it stands, without its completion.
    if (_showAnimation.IsActive()) _showAnimation.Kill();
    if (_hideAnimation.IsActive()) return _hideAnimation;
    _hideAnimation = _animationStrategy ? _animationStrategy->HideAnimation() : engine::anim::Tween{};
    // An empty tween leaves the flag alone, since the canvas then finishes the close within the
    // same call.
    if (_hideAnimation.Valid()) _isHideActive = true;
    return _hideAnimation;
}

void AWindowAnimated::ResetToOpened() {
    if (_animationStrategy) _animationStrategy->ResetToOpened();
}

void AWindowAnimated::ResetToClosed() {
    if (_animationStrategy) _animationStrategy->ResetToClosed();
}

void AWindowAnimated::CompleteHide() {
    if (_hideAnimation.IsActive()) _hideAnimation.Complete();
}

}  // namespace campfire

namespace campfire {

void AWindowAnimated::KillShow() {
    if (_showAnimation.IsActive()) _showAnimation.Kill();
}

}  // namespace campfire
