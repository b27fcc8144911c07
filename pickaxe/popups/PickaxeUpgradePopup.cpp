/*
 * Drives the pickaxe upgrade window through its three states: ready to start, running, and at the
 * maximum level. Refresh redraws everything from the model and runs on opening and on each upgrade
 * event, while currency and video status changes redraw only the buttons. During an upgrade a
 * routine keeps the timer, the bar and the skip buttons current. Clicks only dispatch signals or
 * open the shop; the window changes when the model reports back. Apart from OnTokenSkip, the
 * methods that read the model expect it to be present, which OnOpened checks before it subscribes
 * to anything.
 */
#include "pickaxe/popups/PickaxeUpgradePopup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/enums/eStorageItem.h"
#include "base/format/TextFormatterExtensions.h"
#include "core/audio/AudioService.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeReduceUpgradeTimeSignal.h"
#include "pickaxe/commands/PickaxeSkipUpgradeSignal.h"
#include "pickaxe/commands/PickaxeStartUpgradeSignal.h"
#include "pickaxe/hud/RarityDropLine.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/windows/ShopWindowWindowRequest.h"
#include "ui/windows/WindowsService.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PickaxeUpgradePopup::ReadFields(PickaxeUpgradePopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_header", c._header);
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRefs("_rarities", c._rarities);
    f.ReadRef("_raritiesHolder", c._raritiesHolder);
    f.Read("_raritiesSpacing", c._raritiesSpacing);
    f.ReadObject("_progressHolder", c._progressHolder);
    f.ReadRef("_timer", c._timer);
    f.ReadRef("_progressBar", c._progressBar);
    f.ReadObject("_startHolder", c._startHolder);
    f.ReadRef("_oldLevel", c._oldLevel);
    f.ReadRef("_newLevel", c._newLevel);
    f.ReadRef("_price", c._price);
    f.ReadRef("_startButton", c._startButton);
    f.ReadObject("_inProgressHolder", c._inProgressHolder);
    f.ReadRef("_rewardedSkipButton", c._rewardedSkipButton);
    f.ReadRef("_rewardedVisuals", c._rewardedVisuals);
    f.ReadRef("_reduceBy", c._reduceBy);
    f.ReadRef("_tokenPrice", c._tokenPrice);
    f.ReadRef("_tokenSkipButton", c._tokenSkipButton);
    f.ReadObject("_maxedHolder", c._maxedHolder);
    f.ReadRef("_maxLevel", c._maxLevel);
}

void PickaxeUpgradePopup::Inject(engine::di::Injector& injector) {
    Context.AudioService = injector.TryGet<campfire::AudioService>();
    Context.PickaxeModel = injector.TryGet<campfire::PickaxeModel>();
    Context.StorageModel = injector.TryGet<campfire::StorageModel>();
    Context.RewardedModel = injector.TryGet<IRewardedTimeSkips>();
    Context.WindowsService = injector.TryGet<campfire::WindowsService>();
    Context.PickaxeStartUpgradeSignal = injector.TryGet<campfire::PickaxeStartUpgradeSignal>();
    Context.PickaxeSkipUpgradeSignal = injector.TryGet<campfire::PickaxeSkipUpgradeSignal>();
    Context.PickaxeReduceUpgradeTimeSignal = injector.TryGet<campfire::PickaxeReduceUpgradeTimeSignal>();
}

void PickaxeUpgradePopup::OnOpened() {
    // Drops whatever an earlier opening left, so one click cannot run a handler twice.
    Unsubscribe();
    if (!Context.PickaxeModel) {
        engine::log::Warning("PICKAXE :: the upgrade popup opened without the expedition");
        // Nothing is subscribed at this point, so no handler that dereferences the model can be
        // reached through an event.
        return;
    }
    Refresh();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    if (_startButton) _start = _startButton->OnClicked.Subscribe([this] { OnStartUpgrade(); });
    if (_tokenSkipButton) _tokens = _tokenSkipButton->OnClicked.Subscribe([this] { OnTokenSkip(); });
    if (_rewardedSkipButton) _video = _rewardedSkipButton->OnClicked.Subscribe([this] { OnRewardedSkip(); });
    // The model's event is what moves the window between its states after a start, a skip or a
    // reduction.
    _upgrade = Context.PickaxeModel->OnPickaxeUpgrade.Subscribe([this] { Refresh(); });
    if (Context.StorageModel)
        _currency = Context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            // Tickets and tokens concern the skip buttons; changes of other items cause no redraw
            // here.
            if (item == eStorageItem::AdTicket || item == eStorageItem::SpeedUpToken) UpdateButtons();
        });
    // The model may have no status event to offer, so the pointer is checked before subscribing.
    if (Context.RewardedModel)
        if (auto* status = Context.RewardedModel->RewardedStatusChanged()) _rvStatus = status->Subscribe([this] { UpdateButtons(); });
}

void PickaxeUpgradePopup::OnBeforeClose() {
    // The routine would otherwise go on waking up and reading the context of a closed window.
    StopRoutine(_progress);
    Unsubscribe();
}

void PickaxeUpgradePopup::Unsubscribe() {
    _close.Reset();
    _start.Reset();
    _tokens.Reset();
    _video.Reset();
    _upgrade.Reset();
    _currency.Reset();
    _rvStatus.Reset();
}

// Needs the model. It runs the three parts in turn, each reading the loot data again, so they
// share no cached level.
void PickaxeUpgradePopup::Refresh() {
    const int level = Context.PickaxeModel->LootData().PickaxeLevel();
    if (_header) _header->text = "LVL " + std::to_string(level) + " PICKAXE";
    UpdateRarities();
    UpdateProgress();
    UpdateButtons();
}

void PickaxeUpgradePopup::UpdateRarities() {
    const int level = Context.PickaxeModel->LootData().PickaxeLevel();
    const auto now = Context.PickaxeModel->GetPickaxeDropsAtLevel(level);
    const auto next = Context.PickaxeModel->GetPickaxeDropsAtLevel(level + 1);
    // The drop maps may leave a rarity out; that counts as a chance of 0.
    const auto chance = [](const std::map<ePickaxeRarity, float>& chances, ePickaxeRarity rarity) {
        const auto it = chances.find(rarity);
        return it == chances.end() ? 0.f : it->second;
    };
    int shown = 0;
    float lineHeight = 0.f;
    for (RarityDropLine* line : _rarities) {
        if (!line) continue;
        const ePickaxeRarity rarity = line->Rarity();
        const float a = chance(now, rarity), b = chance(next, rarity);
        // The three lowest listed here stay visible even at 0. Another rarity appears as soon as
        // either level has it: 0 now and 2 at the next level shows the line, 0 at both hides it.
        const bool show = a != 0.f || b != 0.f || rarity == ePickaxeRarity::Common || rarity == ePickaxeRarity::Rare ||
                          rarity == ePickaxeRarity::Epic;
        line->Object().SetActive(show);
        if (!show) continue;
        line->SetData(a, b);
        // The first visible line's height stands for all of them, so the holder's size is right
        // only while the lines are equally tall.
        if (shown++ == 0)
            if (auto* rect = line->Object().GetComponent<engine::RectTransform>()) lineHeight = rect->sizeDelta.y;
    }
    // Gaps lie only between lines: 4 lines of 50 with a spacing of 10 make 200 + 30 = 230. With no
    // line shown the sum would be 0 - 10, which the lower bound turns into 0.
    if (_raritiesHolder)
        _raritiesHolder->sizeDelta.y = std::max(0.f, static_cast<float>(shown) * lineHeight + _raritiesSpacing * static_cast<float>(shown - 1));
}

void PickaxeUpgradePopup::UpdateProgress() {
    const IPickaxeLootData& loot = Context.PickaxeModel->LootData();
    // Stopped before any restart, so repeated refreshes never leave two routines writing to the
    // same labels.
    StopRoutine(_progress);
    if (loot.IsUpgradeActive()) {
        if (_progressHolder) _progressHolder->SetActive(true);
        if (_progressBar) _progressBar->SetProgress(loot.UpgradeProgress());
        if (_timer) _timer->text = TextFormatterExtensions::exToHumanTimeFormat(loot.UpgradeTimeLeft());
        // The values were already set above, so the window is correct even when it is not active
        // and no routine starts.
        if (IsActiveAndEnabled()) _progress = StartRoutine(ProgressRoutine());
        return;
    }
    if (_progressHolder) _progressHolder->SetActive(false);
    if (_progressBar) _progressBar->SetProgress(0.f);
    if (_oldLevel) _oldLevel->text = std::to_string(loot.PickaxeLevel());
    if (_newLevel) _newLevel->text = std::to_string(loot.PickaxeLevel() + 1);
    // With no upgrade running the timer shows the full duration of the next one instead of a
    // remaining time.
    if (_timer) _timer->text = TextFormatterExtensions::exToHumanTimeFormat(Context.PickaxeModel->GetPickaxeUpgradeData().Time);
}

void PickaxeUpgradePopup::UpdateButtons() {
    PickaxeModel& pickaxe = *Context.PickaxeModel;
    const IPickaxeLootData& loot = pickaxe.LootData();
    const bool running = loot.IsUpgradeActive();
    // A running upgrade takes precedence, so exactly one of the three holders is chosen: at level
    // 10 of 10 the maxed one shows only when nothing is running.
    const bool maxed = !running && loot.PickaxeLevel() >= pickaxe.GetMaxPickaxeLevel();
    if (_inProgressHolder) _inProgressHolder->SetActive(running);
    if (_startHolder) _startHolder->SetActive(!running && !maxed);
    if (_maxedHolder) _maxedHolder->SetActive(maxed);
    if (running) {
        UpdateRunningButtons();
        // The cut is worked out from the upgrade's total time, while the token price follows the
        // time left. That is why this text is set here and not in the part the routine repeats.
        if (_reduceBy && Context.RewardedModel)
            _reduceBy->text = "-" + TextFormatterExtensions::exToHumanTimeFormat(Context.RewardedModel->GetSkipTimeByRV(loot.UpgradeTimeTotal()));
        return;
    }
    if (_progressBar) _progressBar->SetProgress(0.f);
    if (maxed) {
        if (_maxLevel) _maxLevel->text = std::to_string(loot.PickaxeLevel());
        return;
    }
    const double price = pickaxe.GetPickaxeUpgradeData().Price;
    if (_oldLevel) _oldLevel->text = std::to_string(loot.PickaxeLevel());
    if (_newLevel) _newLevel->text = std::to_string(loot.PickaxeLevel() + 1);
    if (_timer) _timer->text = TextFormatterExtensions::exToHumanTimeFormat(pickaxe.GetPickaxeUpgradeData().Time);
    if (_price) _price->text = TextFormatterExtensions::exToIdleFormat(price, 1, 1);
    // Without a storage model the price cannot be checked, and the button is disabled.
    if (_startButton) _startButton->SetInteractivity(Context.StorageModel && Context.StorageModel->CanTake(eStorageItem::Hard, price));
}

// Split from UpdateButtons because the routine repeats it at every step: the token price depends
// on the time left. With no rewarded model the price text is left alone, and both the video and
// the ticket are reported as unavailable.
void PickaxeUpgradePopup::UpdateRunningButtons() {
    const IPickaxeLootData& loot = Context.PickaxeModel->LootData();
    IRewardedTimeSkips* rewarded = Context.RewardedModel;
    if (_tokenPrice && rewarded)
        _tokenPrice->text = TextFormatterExtensions::exToIdleFormat(rewarded->GetRequiredTokensForSkipTime(loot.UpgradeTimeLeft()), 1, 1);
    // Kept clickable even when the player has too few tokens, since OnTokenSkip then leads to the
    // shop.
    if (_tokenSkipButton) _tokenSkipButton->SetInteractivity(true);
    UIButtonVisualsRV::ShowVideoOrTicket(_rewardedSkipButton, _rewardedVisuals, rewarded && rewarded->IsRewardedReady(), rewarded && rewarded->CanUseAdTicket());
}

bool PickaxeUpgradePopup::ProgressRoutineRunning() const { return GetRuntime().Routines().IsRunning(_progress); }

// Updates once per kStep seconds. The loot data is fetched anew on each pass, so no reference is
// held across the wait.
engine::Routine PickaxeUpgradePopup::ProgressRoutine() {
    for (;;) {
        const IPickaxeLootData& loot = Context.PickaxeModel->LootData();
        // Ends by itself once the upgrade is no longer active. It does not switch the holders;
        // that is left to the next Refresh or UpdateButtons.
        if (!loot.IsUpgradeActive()) co_return;
        if (_timer) _timer->text = TextFormatterExtensions::exToHumanTimeFormat(loot.UpgradeTimeLeft());
        if (_progressBar) _progressBar->SetProgress(loot.UpgradeProgress());
        UpdateRunningButtons();
        co_await engine::WaitSeconds{kStep};
    }
}

// Neither checks nor takes the price; the button's interactivity is the only check made in this
// window.
void PickaxeUpgradePopup::OnStartUpgrade() {
    if (Context.AudioService) Context.AudioService->PlaySound(eSoundType::UIDefaultTap);
    if (Context.PickaxeStartUpgradeSignal) Context.PickaxeStartUpgradeSignal->Dispatch();
}

void PickaxeUpgradePopup::OnTokenSkip() {
    PickaxeModel* pickaxe = Context.PickaxeModel;
    // The upgrade may have finished between the last redraw and the click, so its state is checked
    // again before any tokens are counted.
    if (!pickaxe || !Context.RewardedModel || !Context.StorageModel || !pickaxe->LootData().IsUpgradeActive()) return;
    // Counted from the time left at the click, so it can be lower than the price on the label,
    // which is up to one step old.
    const int tokens = Context.RewardedModel->GetRequiredTokensForSkipTime(pickaxe->LootData().UpgradeTimeLeft());
    if (Context.StorageModel->CanTake(eStorageItem::SpeedUpToken, tokens)) {
        if (Context.AudioService) Context.AudioService->PlaySound(eSoundType::UIDefaultTap);
        // Passes the address of the model's own loot data, and takes no tokens here.
        if (Context.PickaxeSkipUpgradeSignal) Context.PickaxeSkipUpgradeSignal->Dispatch(&pickaxe->LootData());
        return;
    }
    // Too few tokens: the shop is requested instead, on its consumables tab and focused on the
    // speed-up token offer. This popup does not close itself.
    if (!Context.WindowsService) return;
    auto request = std::make_shared<ShopWindowWindowRequest>();
    request->StartTab = eShopCategory::Consumables;
    request->NeedFocusOnOffer = true;
    request->FocusOffer = eShopOfferType::SpeedUpTokens;
    request->QueueType = eWindowQueueType::Force;
    Context.WindowsService->RequestWindow(request);
}

// Serves both the video and the ticket look of the button, and leaves the choice between them to
// the signal's receiver.
void PickaxeUpgradePopup::OnRewardedSkip() {
    if (Context.AudioService) Context.AudioService->PlaySound(eSoundType::UIDefaultTap);
    if (Context.PickaxeReduceUpgradeTimeSignal) Context.PickaxeReduceUpgradeTimeSignal->Dispatch();
}

}  // namespace campfire
