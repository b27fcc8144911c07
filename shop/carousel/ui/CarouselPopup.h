/*
 * Declares the offer's window, whose widgets are filled from scene data, whose services come by
 * injection and whose event subscriptions last from opening to closing.
 */
#pragma once

#include "config/eCarouselBonusType.h"
#include "engine/core/Subscription.h"
#include "shop/carousel/ui/CarouselPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class CarouselAssetsConfig;
class CarouselBonusActivateSignal;
class ConfigsProviderService;
class RewardedCarouselModel;
class RewardedModel;
class StorageModel;
class UIButtonComponent;
class UIButtonVisualsRV;
struct CarouselBonusAssets;

// The carousel offer's popup: what the bonus does and a get button that asks for the video.
// It keeps the kind it opened with, whatever the carousel offers meanwhile.
class CarouselPopup : public AWindowWithArgs<CarouselPopupRequest> {
public:
    // Connects the widget pointers below to the scene by field name, so renaming a key here means
    // renaming it in the scene data too.
    static void ReadFields(CarouselPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    // The widgets belong to the scene; each may be null and is checked before use.
    engine::Label* _header = nullptr;
    engine::Label* _description = nullptr;
    UIButtonComponent* _close = nullptr;
    UIButtonComponent* _get = nullptr;
    UIButtonVisualsRV* _getVisual = nullptr;
    engine::Image* _banner = nullptr;
    engine::SceneObject* _rewardsHolder = nullptr;
    engine::Image* _rewardIcon = nullptr;
    engine::Label* _rewardCount = nullptr;
    engine::SceneObject* _timerHolder = nullptr;
    engine::Label* _time = nullptr;

    eCarouselBonusType Bonus() const { return _bonus; }
    void ClickOnGet();

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    // Depends on the rewarded model alone, so it can run at any time after injection.
    void UpdateGetButton();
    // Reads _bonus and _bonusAssets, so OnOpened sets both first.
    void FillView();
    void Unsubscribe();

    // Services are not owned; they are null before Inject and after Uninject.
    RewardedCarouselModel* _carousel = nullptr;
    RewardedModel* _rewarded = nullptr;
    StorageModel* _storage = nullptr;
    ConfigsProviderService* _configs = nullptr;
    CarouselBonusActivateSignal* _activate = nullptr;
    const CarouselAssetsConfig* _assets = nullptr;
    // Points into the list held by _assets, so it is valid only while that list is unchanged.
    const CarouselBonusAssets* _bonusAssets = nullptr;
    // Set at each opening and left alone until the next.
    eCarouselBonusType _bonus = eCarouselBonusType::Undefined;
    engine::Subscription _closeClick, _getClick, _status, _currency;
};

}  // namespace campfire
