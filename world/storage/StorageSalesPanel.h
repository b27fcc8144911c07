#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Slider;
}  // namespace engine

namespace campfire {

class AudioService;
class Resource;
class SellResourceSignal;
class UIButtonAnimator;
class UIButtonComponent;
struct StorageWindowContext;

// Sells a share of one resource: the slider is the fraction of the stock (1 = all of it), the
// panel shows the units and coins that share makes, and the sell button sends the sale.
class StorageSalesPanel : public engine::Component {
public:
    engine::Label* amountText = nullptr;
    engine::Label* incomeText = nullptr;
    engine::Slider* slider = nullptr;
    UIButtonComponent* sellButton = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Label* buttonLabel = nullptr;
    UIButtonAnimator* buttonAnimator = nullptr;  // presses only animate while the button sells
    engine::RectTransform* coinsOrigin = nullptr;
    std::string activeSprite = "Button", inactiveSprite = "Button";
    engine::Color activeColor{0.33f, 0.68f, 0.33f, 1.f}, inactiveColor{0.35f, 0.38f, 0.45f, 1.f};
    engine::Color activeLabelColor = engine::Color::White(), inactiveLabelColor{0.7f, 0.72f, 0.78f, 1.f};

    void Setup(const StorageWindowContext& context);
    void Show(Resource& resource);
    void Hide();
    void Clear();
    void OnSellClick();

    double Units() const { return _units; }
    double Income() const { return _income; }
    float SliderValue() const { return _sliderValue; }
    Resource* ShownResource() const { return _resource; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void Recompute();
    void UpdateButton();
    void Listen();

    SellResourceSignal* _sell = nullptr;
    AudioService* _audio = nullptr;
    Resource* _resource = nullptr;
    double _units = 0, _income = 0;
    float _sliderValue = 1.f;
    bool _defaultSet = false;
    engine::Subscription _amount, _slider, _click;
};

}  // namespace campfire
