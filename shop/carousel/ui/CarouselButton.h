#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine {
class CanvasGroup;
class ComponentFields;
class Image;
class RectTransform;
}  // namespace engine

namespace campfire {

class CarouselAssetsConfig;
class PickaxeModel;
class RewardedCarouselModel;
class UIButtonComponent;
class WindowsService;

// The HUD button of the carousel: slides in while an offer is open, drains as its time runs
// out, opens the offer's popup, and is hidden while the expedition runs.
class CarouselButton : public engine::di::View {
public:
    static constexpr float kSlideTime = 0.4f;
    static constexpr glm::vec2 kShownPosition{0.f, 0.f};
    static constexpr glm::vec2 kHiddenPosition{250.f, 0.f};

    static void ReadFields(CarouselButton& c, const engine::ComponentFields& f);

    engine::RectTransform* _showTransform = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;
    UIButtonComponent* _button = nullptr;
    engine::Image* _timeLeftProgress = nullptr;
    engine::Image* _bonusIcon = nullptr;

    void OnBonusOfferChanged();
    void OnActivityUpdated();
    void OnClick();
    bool SliderRunning() const { return _sliderRunning; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Slide(glm::vec2 to, bool deactivateAtEnd);

    RewardedCarouselModel* _carousel = nullptr;
    const CarouselAssetsConfig* _assets = nullptr;
    WindowsService* _windows = nullptr;
    PickaxeModel* _pickaxe = nullptr;
    engine::anim::Tween _slide;
    bool _sliderRunning = false;
    engine::Subscription _offer, _activity, _click;
};

}  // namespace campfire
