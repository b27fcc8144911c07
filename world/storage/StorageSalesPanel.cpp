/*
 * Turns the slider's share of the shown resource into units and coins, and dispatches a sale of
 * exactly those numbers. Setup wires the slider and the button, Show binds a resource, and slider
 * moves as well as stock changes lead back to Recompute. Hide only unbinds the resource, whereas
 * Clear also drops the widget subscriptions, so a cleared panel needs Setup again.
 */
#include "world/storage/StorageSalesPanel.h"

#include "core/audio/AudioService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "base/format/TextFormatterExtensions.h"
#include "world/resources/Resource.h"
#include "world/selling/SellResourceSignal.h"
#include "world/storage/StorageWindowContext.h"

namespace campfire {

void StorageSalesPanel::Setup(const StorageWindowContext& context) {
    _sell = context.Sell;
    _audio = context.Audio;
    if (slider && !_slider)
        _slider = slider->valueChanged.Subscribe([this](float v) {
            _sliderValue = v;
            Recompute();
        });
    if (sellButton && !_click) _click = sellButton->OnClicked.Subscribe([this] { OnSellClick(); });
}

void StorageSalesPanel::Show(Resource& resource) {
    Object().SetActive(true);
    _amount.Reset();
    _resource = &resource;
    _amount = resource.OnAmountUpdated.Subscribe([this] {
        Recompute();
        UpdateButton();
    });
    // Only the first Show puts the slider at the full stock; later ones, even for another
    // resource, keep the share last chosen.
    if (!_defaultSet) {
        _defaultSet = true;
        _sliderValue = 1.f;
        if (slider) slider->SetValueWithoutNotify(1.f);
    }
    Recompute();
    UpdateButton();
}

void StorageSalesPanel::Hide() {
    _amount.Reset();
    _resource = nullptr;
    Object().SetActive(false);
}

void StorageSalesPanel::Clear() {
    _amount.Reset();
    _resource = nullptr;
    _slider.Reset();
    _click.Reset();
}

void StorageSalesPanel::Recompute() {
    if (!_resource) return;
    _units = _resource->GetResourceByPercent(_sliderValue);
    _income = _resource->GetSalesIncome(_sliderValue);
    if (amountText) amountText->text = TextFormatterExtensions::exToIdleFormat(_units, 1, 1);
    if (incomeText) incomeText->text = TextFormatterExtensions::exToIdleFormat(_income, 1, 1);
}

void StorageSalesPanel::UpdateButton() {
    // The button follows the stock, not the share: with 40 units and a share too small for one
    // unit it stays active, and OnSellClick turns the press away.
    const bool active = _resource && _resource->Amount() >= 1;
    if (sellButton) sellButton->SetInteractivity(active);
    if (buttonAnimator) buttonAnimator->SetActive(active);
    if (buttonImage) {
        buttonImage->sprite = active ? activeSprite : inactiveSprite;
        buttonImage->color = active ? activeColor : inactiveColor;
    }
    if (buttonLabel) buttonLabel->color = active ? activeLabelColor : inactiveLabelColor;
}

void StorageSalesPanel::OnSellClick() {
    // The negated comparisons also refuse NaN, which a plain "less than 1" test would let through.
    // A share worth 0.6 coins is not sold.
    if (!_resource || !_sell || !(_units >= 1) || !(_income >= 1)) return;
    // Where the coins start is read now: the panel may be gone when the sale's command runs.
    std::optional<glm::vec3> from;
    // The start is the centre of the rectangle: x 100 with width 60 gives 130. With no rectangle
    // it stays empty.
    if (auto* rect = coinsOrigin ? coinsOrigin : GetComponent<engine::RectTransform>()) {
        const auto r = rect->WorldRect();
        from = glm::vec3(r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.f);
    }
    _sell->Dispatch(SellResourceData{_resource->ResourceType(), _units, _income, from});
    if (_audio) _audio->PlaySound(eSoundType::RewardGet);
}

}  // namespace campfire
