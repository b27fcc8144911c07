/*
 * Keeps the HUD button in step with the wheel and pickaxe models. Inject looks up the services,
 * Start subscribes to the models' events and applies both looks once, and after that each event
 * makes the button read the models again instead of carrying state itself. A missing service is
 * tolerated: its subscription is skipped and the checks allow for null.
 */
#include "shop/wheel/ui/LuckyWheelButton.h"

#include <memory>

#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/wheel/RewardedLuckyWheelModel.h"
#include "shop/wheel/ui/LuckyWheelWindowRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void LuckyWheelButton::ReadFields(LuckyWheelButton& c, const engine::ComponentFields& f) {
    f.ReadObject("_buttonHolder", c._buttonHolder);
    f.ReadRef("_button", c._button);
    f.ReadObject("_notification", c._notification);
}

void LuckyWheelButton::Inject(engine::di::Injector& injector) {
    _wheel = injector.TryGet<RewardedLuckyWheelModel>();
    _windows = injector.TryGet<WindowsService>();
    _pickaxe = injector.TryGet<PickaxeModel>();
}

void LuckyWheelButton::Start() {
    if (_pickaxe) _activity = _pickaxe->OnActivityUpdated.Subscribe([this] { CheckVisibility(); });
    if (_wheel) {
        _unlocked = _wheel->OnFeatureUnlocked.Subscribe([this] { CheckVisibility(); });
        _cooldown = _wheel->OnCooldown.Subscribe([this] { CheckNotification(); });
    }
    if (_button) _click = _button->OnClicked.Subscribe([this] { OnClick(); });
    // The events report changes only, so the state that already holds at start has to be applied
    // here.
    CheckVisibility();
    CheckNotification();
}

// The callbacks capture this, so they have to be dropped before the view goes away.
void LuckyWheelButton::OnDestroy() {
    _activity.Reset();
    _unlocked.Reset();
    _cooldown.Reset();
    _click.Reset();
}

void LuckyWheelButton::CheckVisibility() {
    // Without a wheel the button stays hidden; without a pickaxe model the wheel alone decides.
    const bool shown = _wheel && _wheel->IsFeatureActive() && !(_pickaxe && _pickaxe->IsPickaxeActive());
    if (_buttonHolder) _buttonHolder->SetActive(shown);
}

void LuckyWheelButton::CheckNotification() {
    if (_notification) _notification->SetActive(_wheel && _wheel->IsAnySpinAvailable());
}

void LuckyWheelButton::OnClick() {
    if (!_windows) {
        engine::log::Warning("WHEEL :: no window manager; the wheel cannot open");
        return;
    }
    _windows->RequestWindow(std::make_shared<LuckyWheelWindowRequest>());
}

}  // namespace campfire
