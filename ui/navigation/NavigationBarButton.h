#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/navigation/eNavigationBarItemType.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// One tab of the navigation bar. Three looks: locked (lock icon, inactive sprite, idle elements
// hidden; the other two looks are ignored), idle and active (the close icon says a second tap
// closes).
class NavigationBarButton : public engine::Component {
public:
    static constexpr float kClickPunch = 0.15f;
    static constexpr float kClickDuration = 0.2f;

    engine::Event<NavigationBarButton&> OnClick;

    eNavigationBarItemType type = eNavigationBarItemType::Storage;
    engine::SceneObject* inactiveElements = nullptr;
    UIButtonComponent* button = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::SceneObject* closeIcon = nullptr;
    engine::SceneObject* lockIcon = nullptr;
    engine::SceneObject* iconTransform = nullptr;
    std::string activeButtonSprite;
    std::string inactiveButtonSprite;

    bool IsLocked() const { return _isLocked; }
    bool IsActiveLook() const { return _activeLook; }
    void SetLocked(bool isLocked);
    void SetToActiveState();
    void SetToInactiveState();
    void ShowClickAnimation();
    void ClickOnButton() { OnClick.Raise(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSprite(const std::string& sprite);

    bool _isLocked = false;
    bool _activeLook = false;
    engine::Subscription _click;
};

}  // namespace campfire
