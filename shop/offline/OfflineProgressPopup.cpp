/*
 * Shows the capped time away against the maximum, next to the offer that raises that maximum.
 * Opening marks the popup as active in OfflineProgressModel, fills the texts and bar, and places
 * the shop's offer item; closing undoes the subscriptions and clears the mark, which lets waiting
 * tutorials start. The popup pays nothing itself and only reads values the model has already
 * counted. Both models are optional, and the parts that depend on an absent one are skipped.
 */
#include "shop/offline/OfflineProgressPopup.h"

#include <cmath>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/offline/OfflineProgressModel.h"
#include "shop/ui/ShopItemOfflineOffer.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowTemplates.h"

namespace campfire {

void OfflineProgressPopup::ReadFields(OfflineProgressPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("progressBar", c.progressBar);
    f.ReadRef("maxOfflineTimeText", c.maxOfflineTimeText);
    f.ReadRef("timeAwayText", c.timeAwayText);
    f.ReadRef("collectButton", c.collectButton);
    f.ReadObject("shopOffer", c.shopOffer);
}

// Zero minutes are left out only beside hours: 2 and 0 give "2H", while 0 and 0 still give "0Min".
std::string OfflineProgressPopup::GetFormatTime(int hours, int minutes, const std::string& prefix) {
    std::string text = prefix;
    if (hours > 0) text += std::to_string(hours) + "H";
    if (hours > 0 && minutes > 0) text += " ";
    if (!(minutes <= 0 && hours != 0)) text += std::to_string(minutes) + "Min";
    return text;
}

std::string OfflineProgressPopup::FormatMinutes(double minutes, const std::string& prefix) {
    // The small addition makes up for rounding errors in the division: 134.9999999 counts as 135
    // and reads "2H 15Min". Negative and non-finite input becomes 0.
    const long long whole = std::isfinite(minutes) && minutes > 0.0 ? static_cast<long long>(std::floor(minutes + 1e-6)) : 0;
    return GetFormatTime(static_cast<int>(whole / 60), static_cast<int>(whole % 60), prefix);
}

void OfflineProgressPopup::Inject(engine::di::Injector& injector) {
    _offline = injector.TryGet<OfflineProgressModel>();
    _shop = injector.TryGet<ShopModel>();
}

void OfflineProgressPopup::Uninject() {
    _offline = nullptr;
    _shop = nullptr;
}

void OfflineProgressPopup::OnOpened() {
    // Marked before anything else, so a tutorial check that runs from here on finds the popup
    // active.
    if (_offline) _offline->SetOfflineProgressPopupActive(true);
    SetData();
    SetOffer();
    _collect.Reset();
    if (collectButton) _collect = collectButton->OnClicked.Subscribe([this] { ClickOnCollectButton(); });
}

void OfflineProgressPopup::OnBeforeClose() {
    _collect.Reset();
    _removed.Reset();
    if (_offerItem) _offerItem->Unsubscribe();
    // Comes last because passing false dispatches the tutorial signal at once, when the popup's
    // own subscriptions should be gone.
    if (_offline) _offline->SetOfflineProgressPopupActive(false);
}

void OfflineProgressPopup::SetData() {
    if (!_offline) return;
    if (maxOfflineTimeText) maxOfflineTimeText->text = FormatMinutes(_offline->GetMaxOfflineTime(), kMaxOfflineTimePrefix);
    // Uses the capped span, so the time shown never exceeds the maximum in the line above it, even
    // after days away.
    if (timeAwayText) timeAwayText->text = FormatMinutes(_offline->OfflineTime().count() / 60.0, "");
    if (progressBar) {
        const float percent = _offline->GetOfflineProgressPercent();
        progressBar->SetProgress(std::isfinite(percent) ? percent : 0.f);
    }
}

// Picks the offer for the current bonus state and hands it to the item. Earlier choices are
// dropped first, so a repeated call leaves no subscription to an old offer.
void OfflineProgressPopup::SetOffer() {
    _removed.Reset();
    if (shopOffer) shopOffer->SetActive(true);
    _offer = nullptr;
    if (!_shop || !_offline) return;
    // Once the bonus is bought, the offer is looked up among those at their limit, so the card can
    // still be shown.
    _offer = _offline->IsOfferBonusPurchased()
                 ? _shop->GetLimitReachedOffer(eShopOfferType::OfflineEarnings, eShopCategory::SpecialOffers)
                 : _shop->GetOffer(eShopOfferType::OfflineEarnings, eShopCategory::SpecialOffers);
    // Bought here, the offer reaches its limit: the texts show the larger maximum at once.
    if (_offer && !_offer->IsLimitReached()) _removed = _offer->OnOfferRemoved.Subscribe([this] { OnOfferRemoved(); });
    if (!shopOffer) return;
    // Spawned once and reused at later openings; if the template is missing, the next call tries
    // again.
    if (!_offerItem) {
        _offerItem = WindowTemplates::Spawn<ShopItemOfflineOffer>(GetRuntime(), kOfferItemTemplate, shopOffer);
        if (!_offerItem) {
            engine::log::Error(std::string("OFFLINE :: the offer item template [") + kOfferItemTemplate + "] is missing");
            return;
        }
        // The shop's card, made for its grid, fills the holder here.
        if (auto* rect = _offerItem->GetComponent<engine::RectTransform>()) {
            // Anchors at the holder's corners make the item stretch with it, and the size delta of
            // -16 leaves 8 units free on each side: a holder 300 wide gives an item 284 wide.
            rect->anchorMin = {0.f, 0.f};
            rect->anchorMax = {1.f, 1.f};
            rect->pivot = {0.5f, 0.5f};
            rect->anchoredPosition = {0.f, 0.f};
            rect->sizeDelta = {-16.f, -16.f};
        }
    }
    // Without an offer the item is hidden but kept for the next opening.
    _offerItem->Object().SetActive(_offer != nullptr);
    if (_offer) _offerItem->SetData(*_offer, _shop, true);
}

void OfflineProgressPopup::OnOfferRemoved() {
    // The item keeps the same offer, now at its limit (the shop files it there right after).
    SetData();
}

// Collecting only closes the window: CalculateOfflineProgressCommand adds the income to the stock
// itself, not through this button.
void OfflineProgressPopup::ClickOnCollectButton() { Close(); }

}  // namespace campfire
