/*
 * Keeps the HUD button in step with the carousel model. An offer change slides the button in or
 * out, and while an offer is open the frame update redraws the remaining time from the model's
 * timer. Pickaxe activity hides or shows the button separately, and a click requests the popup.
 * Services are looked up in Inject and may be null, so each handler checks what it uses.
 */
#include "shop/carousel/ui/CarouselButton.h"

#include <memory>

#include "core/configs/ConfigsProviderService.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/carousel/ui/CarouselAssetsConfig.h"
#include "shop/carousel/ui/CarouselPopupRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void CarouselButton::ReadFields(CarouselButton& c, const engine::ComponentFields& f) {
    f.ReadRef("_showTransform", c._showTransform);
    f.ReadRef("_canvasGroup", c._canvasGroup);
    f.ReadRef("_button", c._button);
    f.ReadRef("_timeLeftProgress", c._timeLeftProgress);
    f.ReadRef("_bonusIcon", c._bonusIcon);
}

void CarouselButton::Inject(engine::di::Injector& injector) {
    _carousel = injector.TryGet<RewardedCarouselModel>();
    _windows = injector.TryGet<WindowsService>();
    _pickaxe = injector.TryGet<PickaxeModel>();
    if (auto* configs = injector.TryGet<ConfigsProviderService>()) _assets = configs->Get<CarouselAssetsConfig>();
    if (!_assets) engine::log::Warning("CAROUSEL :: no CarouselAssetsConfig; the button shows no icon");
}

void CarouselButton::Start() {
    // Hidden until the first offer changes.
    if (_showTransform) _showTransform->anchoredPosition = kHiddenPosition;
    if (_canvasGroup) _canvasGroup->Object().SetActive(false);
    if (_carousel) _offer = _carousel->OnBonusOfferChanged.Subscribe([this] { OnBonusOfferChanged(); });
    if (_pickaxe) _activity = _pickaxe->OnActivityUpdated.Subscribe([this] { OnActivityUpdated(); });
    // These handlers capture this, so OnDestroy has to release the subscriptions.
    if (_button) _click = _button->OnClicked.Subscribe([this] { OnClick(); });
}

void CarouselButton::OnDestroy() {
    _slide.Kill();
    _offer.Reset();
    _activity.Reset();
    _click.Reset();
}

void CarouselButton::OnBonusOfferChanged() {
    // The progress bar stops first and restarts only if an offer is open, so a closing offer does
    // not keep redrawing it.
    _sliderRunning = false;
    if (!_carousel) return;
    if (!_carousel->IsAnyAvailableBonus()) {
        Slide(kHiddenPosition, true);
        return;
    }
    const auto* assets = _assets ? _assets->GetCarouselData(_carousel->CurrentBonus()) : nullptr;
    if (_bonusIcon) _bonusIcon->sprite = assets ? assets->IconHUD : std::string();
    // The group was switched off in Start or after the last slide out, so it must be active before
    // it slides in.
    if (_canvasGroup) _canvasGroup->Object().SetActive(true);
    Slide(kShownPosition, false);
    _sliderRunning = true;
    // Called directly so that the bar shows the new offer's time at once instead of the old fill.
    Update();
}

void CarouselButton::Slide(glm::vec2 to, bool deactivateAtEnd) {
    // The earlier slide must go first: two slides would move the same transform, and the end
    // handler of a slide out could switch the group off under a new offer.
    _slide.Kill();
    if (!_showTransform) return;
    _slide = GetRuntime().Tweens().AnchoredMove(*_showTransform, to, kSlideTime).SetEase(engine::anim::EaseCurve::OutSine);
    if (deactivateAtEnd) {
        // Switching off waits for the end of the slide so that the movement stays visible. The
        // handler captures only the group.
        engine::CanvasGroup* group = _canvasGroup;
        _slide.OnComplete([group] {
            if (group) group->Object().SetActive(false);
        });
    }
}

void CarouselButton::Update() {
    if (!_sliderRunning) return;
    if (!_carousel || !_carousel->IsAnyAvailableBonus()) {
        _sliderRunning = false;
        return;
    }
    const float total = _carousel->CurrentTimeTotal();
    // The fill is the share of time left: 15 of 60 seconds gives 0.25. A total of zero gives an
    // empty bar instead of a division by zero.
    if (_timeLeftProgress) _timeLeftProgress->fillAmount = total > 0.f ? _carousel->CurrentTimeLeft() / total : 0.f;
}

// This switches the object of _showTransform, while offers switch that of _canvasGroup, so the end
// of an expedition does not by itself open an offer.
void CarouselButton::OnActivityUpdated() {
    if (_showTransform && _pickaxe) _showTransform->Object().SetActive(!_pickaxe->IsPickaxeActive());
}

void CarouselButton::OnClick() {
    // The button can still be clicked while it slides out after its offer has ended; such a click
    // does nothing.
    if (!_carousel || !_carousel->IsAnyAvailableBonus()) return;
    if (!_windows) {
        engine::log::Warning("CAROUSEL :: no window manager; the offer's popup cannot open");
        return;
    }
    // The request is built without a bonus kind; the popup reads the current one from the model
    // when it opens.
    _windows->RequestWindow(std::make_shared<CarouselPopupRequest>());
}

}  // namespace campfire
