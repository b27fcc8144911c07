/*
 * Shows a gear offer and turns its two buttons into a purchase signal or an info popup request.
 * SetData stores the offer and context that the click handlers use later, fills the widgets from
 * the offer's rewards and starts listening for the withdrawal. Button subscriptions last from
 * Awake to OnDestroy, whichever offer is shown.
 */
#include "shop/ui/ShopPickaxeOfferItem.h"

#include <cctype>
#include <memory>

#include "base/enums/EnumExtensions.h"
#include "base/enums/ePickaxeItems.h"
#include "base/enums/eOfferRewardType.h"
#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/offers/PickaxeSpecialOfferPopupRequest.h"
#include "shop/offers/ShopOffer.h"
#include "shop/purchases/PurchaseShopOfferSignal.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/ui/ShopPickaxeItemIcon.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

std::string ShopPickaxeOfferItem::ItemName(int item) {
    std::string name(EnumExtensions::exGetName(static_cast<ePickaxeItems>(item)));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void ShopPickaxeOfferItem::Awake() {
    if (buyButton) _buy = buyButton->OnClicked.Subscribe([this] { OnBuy(); });
    if (infoButton) _info = infoButton->OnClicked.Subscribe([this] { OnInfo(); });
}

void ShopPickaxeOfferItem::OnDestroy() {
    _buy.Reset();
    _info.Reset();
    _removed.Reset();
}

void ShopPickaxeOfferItem::SetData(ShopOffer& offer, const ShopWindowContext& context) {
    _offer = &offer;
    _context = context;
    std::size_t slot = 0;
    bool itemShown = false;
    for (const auto& reward : offer.GetRewards()) {
        // Only the first gear reward is shown; a later one fails this test and the currency test
        // below, so it is passed over.
        if (reward.RewardType == eOfferRewardType::PickaxeItem && !itemShown) {
            itemShown = true;
            if (itemNameText) itemNameText->text = ItemName(static_cast<int>(reward.Pickaxe.ItemId));
            if (itemIcon) itemIcon->sprite = ShopPickaxeItemIcon::Get(_context.Configs, reward.Pickaxe.ItemId, offer.Icon());
            if (itemLevelText) itemLevelText->text = "LVL " + std::to_string(reward.Pickaxe.Level);
        } else if (reward.RewardType == eOfferRewardType::Currency && slot < additionalRewards.size()) {
            // A null entry still uses up its slot, so the reward meant for it is not shown
            // elsewhere. With two slots and three currency rewards, the third is dropped.
            if (auto* widget = additionalRewards[slot]) {
                widget->Object().SetActive(true);
                widget->SetData(ShopItemPrice::CurrencyIcon(_context.Configs, static_cast<int>(reward.CurrencyType)), reward.Amount);
            }
            ++slot;
        }
    }
    // Hides the slots left over: with three slots and one currency reward, slots 1 and 2 go dark.
    for (std::size_t i = slot; i < additionalRewards.size(); ++i)
        if (additionalRewards[i]) additionalRewards[i]->Object().SetActive(false);
    price.Show(offer, _context.Configs);
    if (buyButton) buyButton->SetInteractivity(true);
    // The view only passes the withdrawal on; removing it is up to whoever listens to OnRemoved.
    _removed = offer.OnOfferRemoved.Subscribe([this] { OnRemoved.Raise(*this); });
}

void ShopPickaxeOfferItem::UpdateData(const ShopWindowContext& context) {
    if (!_offer) return;
    // Only later clicks see the new context; the texts, icons and price stay as SetData drew them.
    _context = context;
}

void ShopPickaxeOfferItem::OnBuy() {
    if (!_offer || !_context.Purchase) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    _context.Purchase->Dispatch(PurchaseShopOfferData{_offer, &Object().GetTransform()});
}

void ShopPickaxeOfferItem::OnInfo() {
    if (!_offer || !_context.Windows) return;
    auto request = std::make_shared<PickaxeSpecialOfferPopupRequest>();
    request->Offer = _offer;
    _context.Windows->RequestWindow(request);
}

}  // namespace campfire
