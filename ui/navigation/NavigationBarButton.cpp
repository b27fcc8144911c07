/*
 * Switches one tab between its locked, idle and active looks and passes clicks on through OnClick,
 * with no decision of its own about what a click means. The locked flag guards the other two
 * looks, so a tab has to be unlocked through SetLocked before it can be highlighted.
 */
#include "ui/navigation/NavigationBarButton.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void NavigationBarButton::Awake() {
    if (button) _click = button->onClick.Subscribe([this] { ClickOnButton(); });
}

void NavigationBarButton::OnDestroy() {
    _click.Reset();
}

void NavigationBarButton::SetSprite(const std::string& sprite) {
    // An empty name keeps the sprite already shown.
    if (buttonImage && !sprite.empty()) buttonImage->sprite = sprite;
}

void NavigationBarButton::SetLocked(bool isLocked) {
    // Stored first, because SetToInactiveState below returns early while the tab still counts as
    // locked.
    _isLocked = isLocked;
    if (lockIcon) lockIcon->SetActive(isLocked);
    if (isLocked) {
        _activeLook = false;
        SetSprite(inactiveButtonSprite);
        if (inactiveElements) inactiveElements->SetActive(false);
        if (closeIcon) closeIcon->SetActive(false);
    } else {
        SetToInactiveState();
    }
}

void NavigationBarButton::SetToActiveState() {
    if (_isLocked) return;
    _activeLook = true;
    SetSprite(activeButtonSprite);
    if (inactiveElements) inactiveElements->SetActive(false);
    if (closeIcon) closeIcon->SetActive(true);
}

void NavigationBarButton::SetToInactiveState() {
    if (_isLocked) return;
    _activeLook = false;
    SetSprite(inactiveButtonSprite);
    if (inactiveElements) inactiveElements->SetActive(true);
    if (closeIcon) closeIcon->SetActive(false);
}

void NavigationBarButton::ShowClickAnimation() {
    if (!iconTransform) return;
    auto& t = iconTransform->GetTransform();
    auto& tweens = GetRuntime().Tweens();
    // A tap during a running punch would otherwise start from a half-scaled icon, so the old tween
    // is stopped and the scale put back to 1 first.
    tweens.Kill(&t);
    t.SetLocalScale(glm::vec3(1.f));
    tweens.PunchScale(t, glm::vec3(kClickPunch, kClickPunch, 0.f), kClickDuration, 2, 1.f);
}

}  // namespace campfire
