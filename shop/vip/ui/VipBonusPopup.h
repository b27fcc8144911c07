#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "shop/vip/ui/VipBonusPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
}  // namespace engine

namespace campfire {

class ConfigsProviderService;
class RewardedModel;
class ShopOfferReward;
class StorageModel;
class UIButtonComponent;
class UIButtonVisualsRV;
class VIPBonusStepItem;
class VipBonusModel;

// The VIP bonus popup: one video's coins, the fifth video's bonus, the five steps towards it
// and the get button that asks for the video. It closes itself after a granted video.
class VipBonusPopup : public AWindowWithArgs<VipBonusPopupRequest> {
public:
    static void ReadFields(VipBonusPopup& c, const engine::ComponentFields& f);
    // The bonus line; fixed, it does not count down with the steps.
    static std::string BonusDescription(double amount);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    ShopOfferReward* reward = nullptr;
    UIButtonComponent* getButton = nullptr;
    UIButtonVisualsRV* getButtonVisualRv = nullptr;
    UIButtonComponent* closeButton = nullptr;
    engine::Label* bonusDescriptionText = nullptr;
    engine::Image* bonusRewardIcon = nullptr;
    engine::Label* bonusRewardValue = nullptr;
    std::vector<VIPBonusStepItem*> stepItems;

    void ClickOnGet();
    void UpdateGetButton();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    void Unsubscribe();

    VipBonusModel* _vip = nullptr;
    ConfigsProviderService* _configs = nullptr;
    RewardedModel* _rewarded = nullptr;
    StorageModel* _storage = nullptr;
    engine::Subscription _received, _currency, _status, _getClick, _closeClick;
};

}  // namespace campfire
