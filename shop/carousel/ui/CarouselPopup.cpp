/*
 * Shows the offer that is current when the window opens and passes the player's acceptance on as a
 * signal. Opening fixes the bonus kind, looks up its texts, fills the view and then subscribes to
 * clicks, video status and ticket changes. Those later events refresh only the get button, not the
 * rest of the view. Any service may be missing, in which case the parts that depend on it stay
 * empty or disabled.
 */
#include "shop/carousel/ui/CarouselPopup.h"

#include <string>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/carousel/CarouselBonusActivateSignal.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/carousel/ui/CarouselAssetsConfig.h"
#include "shop/rewarded/RewardedModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void CarouselPopup::ReadFields(CarouselPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_header", c._header);
    f.ReadRef("_description", c._description);
    f.ReadRef("_close", c._close);
    f.ReadRef("_get", c._get);
    f.ReadRef("_getVisual", c._getVisual);
    f.ReadRef("_banner", c._banner);
    f.ReadObject("_rewardsHolder", c._rewardsHolder);
    f.ReadRef("_rewardIcon", c._rewardIcon);
    f.ReadRef("_rewardCount", c._rewardCount);
    f.ReadObject("_timerHolder", c._timerHolder);
    f.ReadRef("_time", c._time);
}

void CarouselPopup::Inject(engine::di::Injector& injector) {
    _carousel = injector.TryGet<RewardedCarouselModel>();
    _rewarded = injector.TryGet<RewardedModel>();
    _storage = injector.TryGet<StorageModel>();
    _configs = injector.TryGet<ConfigsProviderService>();
    _activate = injector.TryGet<CarouselBonusActivateSignal>();
    _assets = _configs ? _configs->Get<CarouselAssetsConfig>() : nullptr;
}

void CarouselPopup::Uninject() {
    _carousel = nullptr;
    _rewarded = nullptr;
    _storage = nullptr;
    _configs = nullptr;
    _activate = nullptr;
    _assets = nullptr;
}

void CarouselPopup::OnOpened() {
    // Must come before the asset lookup and FillView, which both work from this stored kind.
    _bonus = _carousel ? _carousel->CurrentBonus() : eCarouselBonusType::Undefined;
    _bonusAssets = _assets ? _assets->GetCarouselData(_bonus) : nullptr;
    if (!_bonusAssets)
        engine::log::Warning("CAROUSEL :: no assets for bonus " + std::to_string(static_cast<int>(_bonus)) + "; the popup shows no text for it");
    // The events subscribed to below report only later changes, so the button's first state is set
    // here.
    UpdateGetButton();
    FillView();
    // Drops whatever an earlier opening left behind before subscribing again, so one click cannot
    // be handled twice.
    Unsubscribe();
    if (_close) _closeClick = _close->OnClicked.Subscribe([this] { Close(); });
    if (_get) _getClick = _get->OnClicked.Subscribe([this] { ClickOnGet(); });
    if (_rewarded) _status = _rewarded->OnRewardedStatusChanged.Subscribe([this] { UpdateGetButton(); });
    if (_storage)
        _currency = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // Other currencies have no effect on the button, so their updates are skipped.
            if (item == eStorageItem::AdTicket) UpdateGetButton();
        });
}

void CarouselPopup::UpdateGetButton() {
    // A ticket alone does not open the button: the command would spend it on no video.
    if (_get) _get->SetInteractivity(_rewarded && _rewarded->IsRewardedReady());
    if (_getVisual) _getVisual->SetAvailableTicket(_rewarded && _rewarded->CanUseAdTicket());
}

void CarouselPopup::FillView() {
    if (_header) _header->text = _bonusAssets ? _bonusAssets->Name : std::string();
    if (_description) _description->text = _bonusAssets ? _bonusAssets->Description : std::string();
    if (_banner) _banner->sprite = _bonusAssets ? _bonusAssets->Banner : std::string();
    // Gems show an amount and the other kinds a duration, so exactly one of the two holders is
    // switched on.
    const bool gems = _bonus == eCarouselBonusType::HardCurrency;
    if (_rewardsHolder) _rewardsHolder->SetActive(gems);
    if (_timerHolder) _timerHolder->SetActive(!gems);
    const CarouselBonusBase* record = _carousel ? _carousel->GetBonusData(_bonus) : nullptr;
    if (gems) {
        const auto* icons = _configs ? _configs->Get<CurrencyIconsConfig>() : nullptr;
        if (_rewardIcon && icons) _rewardIcon->sprite = icons->Icons.GetSprite(eStorageItem::Hard);
        // The cast is unchecked and relies on gems being true: GetBonusData then returns the
        // HardCurrency entry, which is a CurrencyRewardBonus. A null record stays null through the
        // cast.
        const auto* currency = static_cast<const CurrencyRewardBonus*>(record);
        if (_rewardCount) _rewardCount->text = currency ? "x" + TextFormatterExtensions::exToIdleFormat(currency->RewardAmount, 1, 1) : std::string();
        return;
    }
    // For an Undefined kind there is no stat record, so the time text is left empty.
    const StatMultiplierBonus* stat = _carousel ? _carousel->GetStatBonus(_bonus) : nullptr;
    if (_time) _time->text = stat && record ? TextFormatterExtensions::exToHumanTimeFormat(stat->BoostTime) : std::string();
}

// Sends the kind stored at opening, so a carousel that has rotated meanwhile does not change what
// the player gets. The popup closes without waiting for the video's outcome.
void CarouselPopup::ClickOnGet() {
    if (_activate) _activate->Dispatch(_bonus);
    Close();
}

void CarouselPopup::Unsubscribe() {
    _closeClick.Reset();
    _getClick.Reset();
    _status.Reset();
    _currency.Reset();
}

// The handlers capture this and must not run for a closed popup.
void CarouselPopup::OnBeforeClose() { Unsubscribe(); }

}  // namespace campfire
