#pragma once

#include "engine/core/Subscription.h"
#include "shop/ui/ShopItemConsumable.h"

namespace campfire {

// A ad-ticket pack; its info button opens the tickets' popup.
class ShopItemConsumableTicket : public ShopItemConsumable {
public:
    UIButtonComponent* infoButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInfoClick();

    engine::Subscription _info;
};

}  // namespace campfire
