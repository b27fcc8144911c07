#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopItemPrice.h"
#include "shop/ui/ShopWindowContext.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

class ShopOffer;
class ShopOfferReward;
class UIButtonComponent;

// An expedition gear offer: the item's name, icon and level and up to the slots' number of
// currency extras. It leaves when the offer is withdrawn.
class ShopPickaxeOfferItem : public engine::Component {
public:
    engine::Label* itemNameText = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::Label* itemLevelText = nullptr;
    std::vector<ShopOfferReward*> additionalRewards;
    ShopItemPrice price;
    UIButtonComponent* buyButton = nullptr;
    UIButtonComponent* infoButton = nullptr;

    // The item's name upper case; empty for an item without one.
    static std::string ItemName(int item);

    void SetData(ShopOffer& offer, const ShopWindowContext& context);
    void UpdateData(const ShopWindowContext& context);
    void Unsubscribe() {}

    ShopOffer* Offer() const { return _offer; }
    engine::Event<ShopPickaxeOfferItem&> OnRemoved;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBuy();
    void OnInfo();

    ShopOffer* _offer = nullptr;
    ShopWindowContext _context;
    engine::Subscription _removed, _buy, _info;
};

}  // namespace campfire
