#pragma once

#include "base/enums/eShopCategory.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// One tab button of the shop's bar: selected look, and a dot while its tab has a free offer.
class ShopNavigationButton : public engine::Component {
public:
    eShopCategory buttonType = eShopCategory::SpecialOffers;
    UIButtonComponent* button = nullptr;
    engine::SceneObject* selectPanel = nullptr;
    engine::SceneObject* notificationDot = nullptr;

    void SetToActiveState(bool state);
    void SetUnlock(bool state);
    void ShowNotificationDot(bool state);
    void ClickOnButton();

    engine::Event<ShopNavigationButton&> OnClick;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _click;
};

}  // namespace campfire
