/*
 * Shows the offer as a sliding button whose fill drains with the time left. The model's state
 * event slides it in or out, the pickaxe activity hides or restores it at once, and an ability
 * upgrade refreshes the amount. Update polls the model for the fill while the offer lasts, and a
 * click asks the windows service for the popup. Show and Hide share one tween, so whichever is
 * called last wins.
 */
#include "shop/vip/ui/VipBonusButton.h"

#include <algorithm>
#include <memory>

#include <glm/vec2.hpp>

#include "base/format/TextFormatterExtensions.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "shop/vip/VipBonusModel.h"
#include "shop/vip/ui/VipBonusPopupRequest.h"
#include "survivors/SurvivorsModel.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void VipBonusButton::ReadFields(VipBonusButton& c, const engine::ComponentFields& f) {
    f.ReadRef("showTransform", c.showTransform);
    f.ReadRef("fillerImage", c.fillerImage);
    f.ReadRef("rewardValue", c.rewardValue);
    f.ReadRef("button", c.button);
    f.ReadRef("canvasGroup", c.canvasGroup);
}

float VipBonusButton::FillFor(float progress) {
    // A broken availability time gives NaN or infinity: the fill still stays in its range.
    if (!(progress > 0.f)) progress = 0.f;
    // Half the time left gives 0.12 + 0.76 * 0.5 = 0.5; an infinite progress is cut to 1 and gives
    // 0.88.
    return kFillMin + kFillRange * std::min(progress, 1.f);
}

void VipBonusButton::Inject(engine::di::Injector& injector) {
    _vip = injector.TryGet<VipBonusModel>();
    _windows = injector.TryGet<WindowsService>();
    _survivors = injector.TryGet<SurvivorsModel>();
    _pickaxe = injector.TryGet<PickaxeModel>();
}

void VipBonusButton::Start() {
    // Invisible until the next state change.
    if (canvasGroup) canvasGroup->alpha = 0.f;
    // Cleared along with the alpha, so that the unseen button does not take clicks.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    if (showTransform) showTransform->anchoredPosition.x = kHiddenX;
    if (_vip) _state = _vip->OnStateChanged.Subscribe([this](eVipBonusState s) { OnStateChanged(s); });
    if (_survivors) _ability = _survivors->OnSurvivorAbilityUpgraded.Subscribe([this] { UpdateRewardText(); });
    if (_pickaxe) _activity = _pickaxe->OnActivityUpdated.Subscribe([this] { OnActivityUpdated(); });
    if (button) _click = button->OnClicked.Subscribe([this] { OnClick(); });
}

void VipBonusButton::OnDestroy() {
    // The tween and the subscriptions hold raw pointers to this button or its parts, so they are
    // dropped before those go away.
    _move.Kill();
    _state.Reset();
    _ability.Reset();
    _activity.Reset();
    _click.Reset();
}

void VipBonusButton::OnStateChanged(eVipBonusState state) {
    switch (state) {
        case eVipBonusState::Cooldown:
            _filling = false;
            if (fillerImage) fillerImage->fillAmount = 0.f;
            Hide(false);
            break;
        case eVipBonusState::Available:
            UpdateRewardText();
            // During the pickaxe activity the button stays hidden, but the text and the fill are
            // still kept current, so OnActivityUpdated can show it at once with the right values.
            if (!(_pickaxe && _pickaxe->IsPickaxeActive())) Show(false);
            _filling = true;
            UpdateFill();
            break;
        default: break;
    }
}

void VipBonusButton::Show(bool instant) {
    if (canvasGroup) {
        canvasGroup->alpha = 1.f;
        canvasGroup->blocksRaycasts = true;
    }
    // A Hide still under way would otherwise carry on sliding out and make the button invisible
    // when it completes.
    _move.Kill();
    if (!showTransform) return;
    if (instant) {
        showTransform->anchoredPosition.x = 0.f;
        return;
    }
    const glm::vec2 to{0.f, showTransform->anchoredPosition.y};
    _move = GetRuntime().Tweens().AnchoredMove(*showTransform, to, kSlideTime);
}

void VipBonusButton::Hide(bool instant) {
    _move.Kill();
    engine::CanvasGroup* group = canvasGroup;
    // Captures the group pointer by value rather than this, and serves both ways of hiding: called
    // directly, or when the slide ends.
    auto fadeOut = [group] {
        if (!group) return;
        group->alpha = 0.f;
        group->blocksRaycasts = false;
    };
    if (!showTransform || instant) {
        if (showTransform) showTransform->anchoredPosition.x = kHiddenX;
        fadeOut();
        return;
    }
    const glm::vec2 to{kHiddenX, showTransform->anchoredPosition.y};
    // The fade waits for the end of the slide, because clearing the alpha at the start would make
    // the slide invisible.
    _move = GetRuntime().Tweens().AnchoredMove(*showTransform, to, kSlideTime).OnComplete(fadeOut);
}

void VipBonusButton::OnActivityUpdated() {
    if (_pickaxe && _pickaxe->IsPickaxeActive()) {
        Hide(true);
        return;
    }
    // Asks for more than a second of remaining time, so a nearly finished offer does not flash up
    // when the activity ends.
    if (_vip && _vip->CanShowVipBonus()) Show(true);
}

void VipBonusButton::UpdateRewardText() {
    // An ability upgrade can call this in any state; the text is left alone unless the offer is
    // open, and the next Available event writes it afresh.
    if (!_vip || _vip->CurrentState() != eVipBonusState::Available) return;
    if (rewardValue) rewardValue->text = "+" + TextFormatterExtensions::exToIdleFormat(_vip->GetSoftRewardByFormula(), 1, 1);
}

void VipBonusButton::UpdateFill() {
    // Rearmed on each refresh, so Update redraws the fill about every 0.1 s instead of on each
    // frame.
    _fillIn = kFillStep;
    if (!_vip || _vip->CurrentState() != eVipBonusState::Available) {
        _filling = false;
        return;
    }
    if (fillerImage) fillerImage->fillAmount = FillFor(_vip->AvailabilityProgress());
}

void VipBonusButton::Update() {
    if (!_filling) return;
    _fillIn -= GetRuntime().Time().DeltaTime();
    if (_fillIn <= 0.f) UpdateFill();
}

void VipBonusButton::OnClick() {
    // The button can still be sliding out after the offer has ended, so the state is checked at
    // the click itself.
    if (!_vip || _vip->CurrentState() != eVipBonusState::Available) return;
    if (!_windows) {
        engine::log::Warning("VIP :: no window manager; the popup cannot open");
        return;
    }
    _windows->RequestWindow(std::make_shared<VipBonusPopupRequest>());
}

}  // namespace campfire
