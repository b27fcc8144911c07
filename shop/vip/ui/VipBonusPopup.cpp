/*
 * Fills the popup from the VIP model when it opens and passes a click on the get button back to
 * that model. The amounts, icons and steps are read once, in OnOpened; only the get button is
 * refreshed later, when the tickets or the rewarded status change. A granted reward comes back as
 * OnVipRewardReceived, which closes the window. The subscriptions last from OnOpened to
 * OnBeforeClose.
 */
#include "shop/vip/ui/VipBonusPopup.h"

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/rewarded/RewardedModel.h"
#include "shop/ui/ShopOfferReward.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/vip/ui/VIPBonusStepItem.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void VipBonusPopup::ReadFields(VipBonusPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("reward", c.reward);
    f.ReadRef("getButton", c.getButton);
    f.ReadRef("getButtonVisualRv", c.getButtonVisualRv);
    f.ReadRef("closeButton", c.closeButton);
    f.ReadRef("bonusDescriptionText", c.bonusDescriptionText);
    f.ReadRef("bonusRewardIcon", c.bonusRewardIcon);
    f.ReadRef("bonusRewardValue", c.bonusRewardValue);
    f.ReadRefs("stepItems", c.stepItems);
}

std::string VipBonusPopup::BonusDescription(double amount) {
    return "Watch 5 more ad(s) to get " + TextFormatterExtensions::exToIdleFormat(amount, 1, 1) + " gems";
}

// TryGet may yield null, so the methods test each pointer before they use it and the popup still
// opens with whatever is present.
void VipBonusPopup::Inject(engine::di::Injector& injector) {
    _vip = injector.TryGet<VipBonusModel>();
    _configs = injector.TryGet<ConfigsProviderService>();
    _rewarded = injector.TryGet<RewardedModel>();
    _storage = injector.TryGet<StorageModel>();
}

// Clears the pointers, so a late call to ClickOnGet does nothing and UpdateGetButton reports
// neither a video nor a ticket.
void VipBonusPopup::Uninject() {
    _vip = nullptr;
    _configs = nullptr;
    _rewarded = nullptr;
    _storage = nullptr;
}

void VipBonusPopup::OnOpened() {
    // Starts from no subscriptions, so opening the window again cannot leave an older one in place
    // when a service is now absent.
    Unsubscribe();
    if (_vip) _received = _vip->OnVipRewardReceived.Subscribe([this](bool) { Close(); });
    if (_storage)
        _currency = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // Of the currencies, only the ad tickets can change what the get button offers.
            if (item == eStorageItem::AdTicket) UpdateGetButton();
        });
    if (_rewarded) _status = _rewarded->OnRewardedStatusChanged.Subscribe([this] { UpdateGetButton(); });
    if (getButton) _getClick = getButton->OnClicked.Subscribe([this] { ClickOnGet(); });
    if (closeButton) _closeClick = closeButton->OnClicked.Subscribe([this] { Close(); });

    const auto* icons = _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr;
    if (_vip && reward) reward->SetData(icons ? icons->Icons.GetSprite(eStorageItem::Soft) : std::string(), _vip->GetSoftRewardByFormula());
    if (_vip) {
        const auto& bonus = _vip->GetBonusReward();
        if (bonusDescriptionText) bonusDescriptionText->text = BonusDescription(bonus.Amount);
        if (bonusRewardIcon) bonusRewardIcon->sprite = icons ? icons->Icons.GetSprite(bonus.Type) : std::string();
        if (bonusRewardValue) bonusRewardValue->text = "x" + TextFormatterExtensions::exToIdleFormat(static_cast<double>(bonus.Amount), 1, 1);
    }
    const int watched = _vip ? _vip->AdsWatchedCount() : 0;
    // Item i stands for video i + 1: with 3 watched, items 0 to 2 are done and item 3, which needs
    // 4, is not. The model's count wraps to 0 at the fifth video, so a fifth item is never done on
    // opening.
    for (std::size_t i = 0; i < stepItems.size(); ++i)
        if (stepItems[i]) stepItems[i]->SetState(watched >= static_cast<int>(i) + 1);
    // The events report only later changes, so the first look of the button is set here.
    UpdateGetButton();
}

void VipBonusPopup::UpdateGetButton() {
    // Without a video or a ticket the request would end in nothing: the button says so.
    UIButtonVisualsRV::ShowVideoOrTicket(getButton, getButtonVisualRv, _rewarded && _rewarded->IsRewardedReady(),
                                         _rewarded && _rewarded->CanUseAdTicket());
}

void VipBonusPopup::ClickOnGet() {
    // The popup's own position is passed on as the starting point of the flying reward.
    if (_vip) _vip->TryReceiveVipBonus(Object().GetTransform().Position());
}

void VipBonusPopup::Unsubscribe() {
    _received.Reset();
    _currency.Reset();
    _status.Reset();
    _getClick.Reset();
    _closeClick.Reset();
}

void VipBonusPopup::OnBeforeClose() { Unsubscribe(); }

}  // namespace campfire
