/*
 * Shows the next boss with its power set against the hero's, and switches between a fight state
 * and a cooldown state. OnOpened fills the fixed parts once and UpdateState picks the state;
 * during a cooldown a routine polls the battle data and brings the fight state back when the boss
 * is ready. The fight and skip buttons only dispatch signals, and the effect of a skip is seen
 * through the battle data. The model is checked on opening, and the steps after that build on it.
 */
#include "pickaxe/popups/PickaxeBossPopup.h"

#include <memory>
#include <string>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/configs/ConfigsProviderService.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/commands/PickaxeSkipBossCooldownSignal.h"
#include "pickaxe/commands/PickaxeStartBossFightSignal.h"
#include "pickaxe/mode/PickaxeAssetsConfig.h"
#include "pickaxe/popups/PickaxeStatsPopupRequest.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PickaxeBossPopup::ReadFields(PickaxeBossPopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_bossLevel", c._bossLevel);
    f.ReadRef("_bossIcon", c._bossIcon);
    f.ReadRef("_bossPower", c._bossPower);
    f.Read("_upgradeColor", c._upgradeColor);
    f.Read("_downgradeColor", c._downgradeColor);
    f.ReadRef("_bossStatsButton", c._bossStatsButton);
    f.ReadObject("_fightState", c._fightState);
    f.ReadRef("_fightButton", c._fightButton);
    f.ReadObject("_cooldownState", c._cooldownState);
    f.ReadRef("_timer", c._timer);
    f.ReadRef("_cooldownProgress", c._cooldownProgress);
    f.ReadRef("_rewardedButton", c._rewardedButton);
    f.ReadRef("_rewardedVisuals", c._rewardedVisuals);
    f.ReadRef("_reduceBy", c._reduceBy);
}

void PickaxeBossPopup::Inject(engine::di::Injector& injector) {
    Context.AudioService = injector.TryGet<campfire::AudioService>();
    Context.WindowsService = injector.TryGet<campfire::WindowsService>();
    Context.ConfigsProviderService = injector.TryGet<campfire::ConfigsProviderService>();
    Context.PickaxeModel = injector.TryGet<campfire::PickaxeModel>();
    Context.RewardedModel = injector.TryGet<IRewardedTimeSkips>();
    Context.StorageModel = injector.TryGet<campfire::StorageModel>();
    Context.PickaxeStartBossFightSignal = injector.TryGet<campfire::PickaxeStartBossFightSignal>();
    Context.PickaxeSkipBossCooldownSignal = injector.TryGet<campfire::PickaxeSkipBossCooldownSignal>();
}

void PickaxeBossPopup::OnOpened() {
    // Comes before the model check, so handlers from an earlier opening are gone even if this one
    // stops early.
    Unsubscribe();
    PickaxeModel* pickaxe = Context.PickaxeModel;
    if (!pickaxe) {
        engine::log::Warning("PICKAXE :: the boss popup opened without the expedition");
        return;
    }
    const int index = pickaxe->BattleData().BossIndex();
    // The index counts from zero and the label from one: index 4 reads "LVL 5".
    if (_bossLevel) _bossLevel->text = "LVL " + std::to_string(index + 1);
    const auto* assets = Context.ConfigsProviderService ? Context.ConfigsProviderService->Get<PickaxeAssetsConfig>() : nullptr;
    if (_bossIcon && assets) _bossIcon->sprite = assets->GetBossUnitData(pickaxe->CurrentLocation(), index).Icon;
    // Kept in a field so that the stats window, if asked for later, shows the same numbers the
    // power label was worked out from.
    _bossStats = pickaxe->CalculateCurrentBossStats();
    const float boss = pickaxe->CalculatePowerLevel(_bossStats);
    const float hero = pickaxe->CalculatePowerLevel(pickaxe->CalculateCurrentPlayerStats());
    if (_bossPower) {
        _bossPower->text = TextFormatterExtensions::exToIdleFormat(boss, 1, 1);
        // Equal power is enough for the upgrade colour: a hero of 120 against a boss of 120 gets
        // it, a hero of 119 does not.
        _bossPower->color = hero >= boss ? _upgradeColor : _downgradeColor;
    }
    UpdateState();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    if (_fightButton) _fight = _fightButton->OnClicked.Subscribe([this] { OnFight(); });
    if (_rewardedButton) _skip = _rewardedButton->OnClicked.Subscribe([this] { OnRewardedSkip(); });
    if (_bossStatsButton) _stats = _bossStatsButton->OnClicked.Subscribe([this] { OnBossStats(); });
    if (Context.StorageModel)
        _currency = Context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // A ticket matters only to the skip, which is offered during a cooldown; outside one
            // the update is ignored.
            if (item == eStorageItem::AdTicket && Context.PickaxeModel && Context.PickaxeModel->BattleData().IsBossAtCooldown()) UpdateState();
        });
    // The service may offer no status event; during a cooldown the routine still refreshes the
    // button.
    if (Context.RewardedModel)
        if (auto* status = Context.RewardedModel->RewardedStatusChanged()) _rvStatus = status->Subscribe([this] { UpdateRewardedButton(); });
}

void PickaxeBossPopup::OnBeforeClose() {
    // The routine reads the model through Context on each pass, so it must not outlive the open
    // window.
    StopRoutine(_cooldown);
    Unsubscribe();
}

void PickaxeBossPopup::Unsubscribe() {
    _close.Reset();
    _fight.Reset();
    _skip.Reset();
    _stats.Reset();
    _currency.Reset();
    _rvStatus.Reset();
}

// Uses the model without a null check, so a caller has to make sure of it first, as OnOpened and
// the currency handler do.
void PickaxeBossPopup::UpdateState() {
    const IPickaxeBattleData& battle = Context.PickaxeModel->BattleData();
    const bool cooling = battle.IsBossAtCooldown();
    if (_fightState) _fightState->SetActive(!cooling);
    if (_cooldownState) _cooldownState->SetActive(cooling);
    // Stopped ahead of the early return, so a ready boss leaves no routine behind and repeated
    // refreshes never stack up several.
    StopRoutine(_cooldown);
    if (!cooling) return;
    UpdateRewardedButton();
    // The skip is worked out from the cooldown's full length, not from the time left, so the
    // routine need not rewrite this label as the timer runs down.
    if (_reduceBy && Context.RewardedModel)
        _reduceBy->text = "-" + TextFormatterExtensions::exToHumanTimeFormat(Context.RewardedModel->GetSkipTimeByRV(battle.BossCooldownTotal()));
    // The routine is started only while the window is active and enabled; the state objects above
    // are set either way.
    if (IsActiveAndEnabled()) _cooldown = StartRoutine(CooldownRoutine());
}

// With no rewarded service both flags come out false, and the short-circuit keeps the null pointer
// from being used.
void PickaxeBossPopup::UpdateRewardedButton() {
    IRewardedTimeSkips* rewarded = Context.RewardedModel;
    UIButtonVisualsRV::ShowVideoOrTicket(_rewardedButton, _rewardedVisuals, rewarded && rewarded->IsRewardedReady(), rewarded && rewarded->CanUseAdTicket());
}

bool PickaxeBossPopup::CooldownRoutineRunning() const { return GetRuntime().Routines().IsRunning(_cooldown); }

// Polls every kStep seconds until the cooldown is over, whether it ran out or was skipped. It then
// sets the state objects itself instead of calling UpdateState, which would call StopRoutine on
// the very routine it is running in.
engine::Routine PickaxeBossPopup::CooldownRoutine() {
    int lastShown = 0;
    for (;;) {
        const IPickaxeBattleData& battle = Context.PickaxeModel->BattleData();
        if (!battle.IsBossAtCooldown()) {
            if (_fightState) _fightState->SetActive(true);
            if (_cooldownState) _cooldownState->SetActive(false);
            co_return;
        }
        if (_cooldownProgress) _cooldownProgress->SetProgress(battle.BossCooldownProgress());
        const float left = battle.BossCooldownLeft();
        const int seconds = static_cast<int>(left);
        // The bar moves on each pass, the text only when the whole second changes: 12.9 and 12.65
        // both cut to 12, so the next text comes at 11.9.
        if (seconds != lastShown) {
            lastShown = seconds;
            if (_timer) _timer->text = TextFormatterExtensions::exToHumanTimeFormat(left);
            UpdateRewardedButton();
        }
        co_await engine::WaitSeconds{kStep};
    }
}

void PickaxeBossPopup::OnFight() {
    if (Context.PickaxeStartBossFightSignal) Context.PickaxeStartBossFightSignal->Dispatch();
    Close();
}

// Leaves the popup open: the running routine picks up a shortened or finished cooldown on its next
// pass.
void PickaxeBossPopup::OnRewardedSkip() {
    if (Context.PickaxeSkipBossCooldownSignal) Context.PickaxeSkipBossCooldownSignal->Dispatch();
}

void PickaxeBossPopup::OnBossStats() {
    if (!Context.WindowsService) return;
    auto request = std::make_shared<PickaxeStatsPopupRequest>();
    request->IsPlayer = false;
    request->Stats = _bossStats;
    Context.WindowsService->RequestWindow(request);
}

}  // namespace campfire
