/*
 * Drives the HUD's boss button from model events. A mode change runs Refresh, which decides
 * whether the button shows; an equipment change only recomputes the powers of a button already
 * shown. UpdateBossData compares the two power levels, colours the boss's power and starts or
 * stops the icon's loop.
 */
#include "pickaxe/hud/PickaxeHUDBoss.h"

#include <memory>

#include "base/format/TextFormatterExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "pickaxe/popups/PickaxeBossPopupRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void PickaxeHUDBoss::ReadFields(const engine::ComponentFields& f) {
    f.ReadObject("_holder", _holder);
    f.ReadRef("_button", _button);
    f.ReadRef("_iconAnimator", _iconAnimator);
    f.ReadRef("_power", _power);
    f.Read("_upgradeColor", _upgradeColor);
    f.Read("_downgradeColor", _downgradeColor);
}

void PickaxeHUDBoss::Inject(engine::di::Injector& injector) {
    _pickaxe = injector.TryGet<PickaxeModel>();
    _windows = injector.TryGet<WindowsService>();
}

void PickaxeHUDBoss::Start() {
    // Refresh and UpdateBossData use the model without a check. They are reached only from here
    // and from the subscriptions below, so this return protects them too.
    if (!_pickaxe) return;
    _mode = _pickaxe->OnModeUpdated.Subscribe([this] { Refresh(); });
    _equipment = _pickaxe->OnEquipmentUpdated.Subscribe([this] {
        // A hidden button can skip the update, because Refresh computes the data anew when it
        // shows the button.
        if (_shown) UpdateBossData();
    });
    if (_button) _click = _button->onClick.Subscribe([this] { OnClick(); });
    Refresh();
}

void PickaxeHUDBoss::OnDestroy() {
    _mode.Reset();
    _equipment.Reset();
    _click.Reset();
}

void PickaxeHUDBoss::Refresh() {
    _shown = _pickaxe->CurrentMode() == ePickaxeMode::Idle && _pickaxe->HasMoreEmenies();
    if (_holder) _holder->SetActive(_shown);
    // Needed for the hidden case, where UpdateBossData does not run and the loop would otherwise
    // go on.
    StopIconAnimation();
    if (_shown) UpdateBossData();
}

void PickaxeHUDBoss::UpdateBossData() {
    _bossStats = _pickaxe->CalculateCurrentBossStats();
    const float player = _pickaxe->CalculatePowerLevel(_pickaxe->CalculateCurrentPlayerStats());
    const float boss = _pickaxe->CalculatePowerLevel(_bossStats);
    // Equal power counts as ready: 100 against 100 gets the upgrade colour and the animation.
    const bool ready = player >= boss;
    if (_power) {
        _power->text = TextFormatterExtensions::exToIdleFormat(boss, 1, 1);
        _power->color = ready ? _upgradeColor : _downgradeColor;
    }
    // An equipment change can arrive while the loop runs. Without this stop a second loop would
    // start beside the first, and the icon would be triggered twice as often.
    StopIconAnimation();
    if (ready) {
        _animating = true;
        _iconRoutine = StartRoutine([this] { return IconAnimation(); });
    }
}

void PickaxeHUDBoss::StopIconAnimation() {
    StopRoutine(_iconRoutine);
    _animating = false;
}

engine::Routine PickaxeHUDBoss::IconAnimation() {
    // The loop has no end of its own; StopIconAnimation ends it through the handle. With both
    // waits at 2 seconds the trigger fires about 2, 6 and 10 seconds after the start, since the
    // pause and the next first wait add up.
    while (true) {
        co_await engine::WaitSeconds{kIconFirst};
        if (_iconAnimator) _iconAnimator->SetTrigger(kIconTrigger);
        ++_iconTriggers;
        co_await engine::WaitSeconds{kIconPause};
    }
}

void PickaxeHUDBoss::OnClick() {
    // OnClick is public and can be called while the button is hidden, so the model and the mode
    // are checked again.
    if (!_pickaxe || _pickaxe->CurrentMode() != ePickaxeMode::Idle) return;
    if (_windows) _windows->RequestWindow(std::make_shared<PickaxeBossPopupRequest>());
}

}  // namespace campfire
