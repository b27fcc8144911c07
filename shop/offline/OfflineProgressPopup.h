#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "shop/offline/OfflineProgressPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class OfflineProgressModel;
class ShopModel;
class ShopOffer;
class UIButtonComponent;
class UIProgressBar;

// Back after a while: the time away against the most the island pays for, a collect button, and
// the offer that raises that maximum. Tutorials wait while it is open.
class ShopItemOfflineOffer;

class OfflineProgressPopup : public AWindowWithArgs<OfflineProgressPopupRequest> {
public:
    static void ReadFields(OfflineProgressPopup& c, const engine::ComponentFields& f);
    static constexpr const char* kMaxOfflineTimePrefix = "MAX IDLE TIME: ";
    static constexpr const char* kOfferItemTemplate = "Windows/ShopItemOfflineOffer";
    // "2H 15Min", "2H", "45Min", "0Min".
    static std::string GetFormatTime(int hours, int minutes, const std::string& prefix);
    // Whole hours, days included (1440 minutes read "24H"), and the minutes left over.
    static std::string FormatMinutes(double minutes, const std::string& prefix);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    UIProgressBar* progressBar = nullptr;
    engine::Label* maxOfflineTimeText = nullptr;
    engine::Label* timeAwayText = nullptr;
    UIButtonComponent* collectButton = nullptr;
    // Where the shop's idle-time offer item sits, filled in popup mode with ShownOffer().
    engine::SceneObject* shopOffer = nullptr;

    void SetData();
    void SetOffer();
    void ClickOnCollectButton();
    // The offer the item shows: in its limit-reached look once the bonus was bought; null when
    // the shop has none.
    ShopOffer* ShownOffer() const { return _offer; }
    // The shop's offer item placed in the holder, made at the first opening.
    ShopItemOfflineOffer* OfferItem() const { return _offerItem; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void OnOfferRemoved();

    OfflineProgressModel* _offline = nullptr;
    ShopModel* _shop = nullptr;
    ShopOffer* _offer = nullptr;
    ShopItemOfflineOffer* _offerItem = nullptr;
    engine::Subscription _collect, _removed;
};

}  // namespace campfire
