/*
 * Declares the button half of an inventory tab. The window matches buttonType against the kind it
 * wants to show, then calls SetToActiveState on that button and SetToInactiveState on the others.
 * The pointers start null and the colours white until they are set from outside.
 */
#pragma once

#include "base/enums/eGachaItemType.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class SceneObject;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// A tab of the inventory: its kind, its active or idle colours and the new-item dot.
class GachaInventoryTabButton : public engine::Component {
public:
    static void ReadFields(GachaInventoryTabButton& c, const engine::ComponentFields& f);

    eGachaItemType buttonType = eGachaItemType::Head;
    UIButtonComponent* button = nullptr;
    engine::Image* containerImage = nullptr;
    engine::Image* iconImage = nullptr;
    engine::SceneObject* notificationDot = nullptr;
    engine::Color activeColor = engine::Color::White();
    engine::Color inactiveColor = engine::Color::White();
    engine::Color activeIconColor = engine::Color::White();
    engine::Color inactiveIconColor = engine::Color::White();
    // Passes the button itself, so one handler in the window can serve all tabs by reading
    // buttonType.
    engine::Event<GachaInventoryTabButton&> OnClick;

    void SetToActiveState();
    void SetToInactiveState();
    void ShowNotificationDot(bool state);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _click;
};

}  // namespace campfire
