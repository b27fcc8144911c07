/*
 * Shows the drop chances of a free box and a rewarded box, then hands out one of the two. OnOpened
 * turns the model's raw chances into percentages, marks where the rewarded box differs from the
 * free one, and hooks up the buttons. Both buttons end in Claim, where the _claimed flag lets one
 * claim through per opening. Claim sends the boss update first and the request for the box second.
 */
#include "pickaxe/popups/PickaxeBossVictoryPopup.h"

#include "base/enums/eStorageItem.h"
#include "core/rewarded/IRewardedTimeSkips.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "pickaxe/commands/PickaxeBossUpdateSignal.h"
#include "pickaxe/gacha/GachaLootBoxesModel.h"
#include "pickaxe/hud/LootboxDropLine.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PickaxeBossVictoryPopup::ReadFields(PickaxeBossVictoryPopup& c, const engine::ComponentFields& f) {
    f.ReadRefs("_raritiesFree", c._raritiesFree);
    f.ReadRefs("_raritiesRv", c._raritiesRv);
    f.ReadRef("_claimButton", c._claimButton);
    f.ReadRef("_rewardedClaimButton", c._rewardedClaimButton);
    f.ReadRef("_rewardedVisuals", c._rewardedVisuals);
}

void PickaxeBossVictoryPopup::Inject(engine::di::Injector& injector) {
    Context.GachaLootBoxesModel = injector.TryGet<campfire::GachaLootBoxesModel>();
    Context.RewardedModel = injector.TryGet<IRewardedTimeSkips>();
    Context.StorageModel = injector.TryGet<campfire::StorageModel>();
    Context.ShowGachaLootBoxSignal = injector.TryGet<campfire::ShowGachaLootBoxSignal>();
    Context.PickaxeBossUpdateSignal = injector.TryGet<campfire::PickaxeBossUpdateSignal>();
}

void PickaxeBossVictoryPopup::OnOpened() {
    Unsubscribe();
    // Cleared on each opening, or a popup used again would refuse the next victory's claim.
    _claimed = false;
    if (Context.GachaLootBoxesModel) {
        const Chances free = Context.GachaLootBoxesModel->GetLootboxDropChances(eLootBoxType::Pickaxe, eLootBoxSubtype::CommonBox);
        const Chances rv = Context.GachaLootBoxesModel->GetLootboxDropChances(eLootBoxType::PickaxeRV, eLootBoxSubtype::CommonBox);
        // The free chances are compared with themselves, so these lines get no upgrade or
        // downgrade mark.
        FillLines(_raritiesFree, free, free);
        FillLines(_raritiesRv, rv, free);
    }
    UpdateRewardedButton();
    if (_claimButton) _claim = _claimButton->OnClicked.Subscribe([this] { OnClaim(); });
    if (_rewardedClaimButton) _rewardedClaim = _rewardedClaimButton->OnClicked.Subscribe([this] { OnRewardedClaim(); });
    if (Context.StorageModel)
        _currency = Context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
            if (item == eStorageItem::AdTicket) UpdateRewardedButton();
        });
    if (Context.RewardedModel)
        if (auto* status = Context.RewardedModel->RewardedStatusChanged()) _rvStatus = status->Subscribe([this] { UpdateRewardedButton(); });
}

void PickaxeBossVictoryPopup::OnBeforeClose() { Unsubscribe(); }

void PickaxeBossVictoryPopup::Unsubscribe() {
    _claim.Reset();
    _rewardedClaim.Reset();
    _currency.Reset();
    _rvStatus.Reset();
}

// Divides each chance by the sum of its own table, so the weights need not add up to 1 or 100. A
// weight of 3 in a sum of 12 shows 25; if the compared table has 1 in a sum of 10, that is 10, and
// the line is marked as an upgrade.
void PickaxeBossVictoryPopup::FillLines(const std::vector<LootboxDropLine*>& lines, const Chances& chances, const Chances& compare) {
    float sum = 0.f, compareSum = 0.f;
    for (const auto& entry : chances) sum += entry.second;
    for (const auto& entry : compare) compareSum += entry.second;
    if (sum <= 0.f && !chances.empty()) engine::log::Warning("PICKAXE :: a boss box whose chances sum to 0 shows 0 % for every rarity");
    for (LootboxDropLine* line : lines) {
        if (!line) continue;
        const auto c = chances.find(line->Rarity());
        // A rarity that is absent or has no weight shows 0 and gets no mark; the test on the sum
        // also keeps the division below from dividing by zero.
        if (c == chances.end() || c->second <= 0.f || sum <= 0.f) {
            line->SetData(0.f);
            continue;
        }
        const auto k = compare.find(line->Rarity());
        const float shown = c->second / sum * 100.f;
        // A rarity missing from the compared table counts as 0 there, so having it at all is an
        // upgrade.
        const float compared = k != compare.end() && compareSum > 0.f ? k->second / compareSum * 100.f : 0.f;
        line->SetData(shown);
        if (shown != compared) line->SetUpgrade(shown > compared);
    }
}

void PickaxeBossVictoryPopup::UpdateRewardedButton() {
    IRewardedTimeSkips* rewarded = Context.RewardedModel;
    UIButtonVisualsRV::ShowVideoOrTicket(_rewardedClaimButton, _rewardedVisuals, rewarded && rewarded->IsRewardedReady(), rewarded && rewarded->CanUseAdTicket());
}

void PickaxeBossVictoryPopup::OnClaim() { Claim(eLootBoxType::Pickaxe); }

void PickaxeBossVictoryPopup::OnRewardedClaim() {
    IRewardedTimeSkips* rewarded = Context.RewardedModel;
    // Asked again at the click, since the button shows what was true at its last refresh.
    if (_claimed || !rewarded || !(rewarded->IsRewardedReady() || rewarded->CanUseAdTicket())) return;
    rewarded->TryShowRewarded(eRewardedPlacement::pickaxe_boss_reward, true, [this](bool granted) {
        // Without a grant nothing is claimed: _claimed stays false and the free box can still be
        // taken.
        if (granted) Claim(eLootBoxType::PickaxeRV);
    });
}

void PickaxeBossVictoryPopup::Claim(eLootBoxType type) {
    // One box per victory: a second tap before the opening closes the popup gives nothing.
    if (_claimed) return;
    // Set before the signals go out, so a claim made from inside one of their handlers is turned
    // away as well.
    _claimed = true;
    if (Context.PickaxeBossUpdateSignal) Context.PickaxeBossUpdateSignal->Dispatch();
    if (Context.ShowGachaLootBoxSignal) Context.ShowGachaLootBoxSignal->Dispatch(type, eLootBoxSubtype::CommonBox);
}

}  // namespace campfire
