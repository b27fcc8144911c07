#pragma once

#include <vector>

#include "base/enums/eShopCategory.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class ScrollRect;
}

namespace campfire {

class ShopFreeOffer;
class ShopNavigationButton;

// One tab of the shop: a scroll view of sections for one category.
class ShopTab : public engine::Component {
public:
    eShopCategory Category = eShopCategory::SpecialOffers;
    engine::ScrollRect* scrollRect = nullptr;
    ShopNavigationButton* navigationButton = nullptr;

    virtual void Init(const ShopWindowContext& context, bool isInitialized) = 0;
    virtual void Unsubscribe() {}
    virtual void Show(bool state);

    // The view at its top.
    void ResetScrollRect();
    void SetUnlocked() { _isUnlocked = true; }
    void SetNotificationActive(bool state);
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsNotificationActive() const { return _isNotificationActive; }

protected:
    // Dot and flag while a free offer of the tab's category is available; renewed on each of
    // their state changes while the tab listens.
    void CheckNotification();
    void ListenToFreeOffers(const std::vector<ShopFreeOffer*>& offers);
    void StopListeningToFreeOffers() { _freeStates.clear(); }

    ShopWindowContext _context;

private:
    bool _isUnlocked = false;
    bool _isNotificationActive = false;
    std::vector<engine::Subscription> _freeStates;
};

}  // namespace campfire
