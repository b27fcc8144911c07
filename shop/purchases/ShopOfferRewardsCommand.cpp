/*
 * Hands out the reward list of one shop purchase. Execute walks the list once: currencies go
 * through SetCurrencyReward to a method each, which adds to the storage and sends particles, while
 * loot boxes, the idle-time bonus and gear are passed to their own signals and models. The grant
 * belongs before the purchase is recorded, because the bonus depends on the shop still seeing a
 * first purchase of the offer's type.
 */
#include "shop/purchases/ShopOfferRewardsCommand.h"

#include <string>

#include "base/constants/PickaxeItems.h"
#include "base/enums/EnumInfo.h"
#include "base/enums/eUnitStats.h"
#include "core/analytics/AnalyticsModel.h"
#include "core/audio/AudioService.h"
#include "core/signals/ShowGachaLootBoxSignal.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "pickaxe/PickaxeModel.h"
#include "pickaxe/commands/PickaxeEquipItemSignal.h"
#include "shop/offers/ShopModel.h"
#include "shop/offers/ShopOffer.h"
#include "shop/offline/OfflineProgressModel.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "units/pickaxe/IPickaxeBattleData.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/storage/StorageModel.h"

namespace campfire {

namespace {
constexpr int kParticles = 4;
}

// Keeps its own copy of the info, but the offer and transform inside it are plain pointers and
// must outlive the command. Shop and storage are required; the services fetched with TryGet may be
// null, and then their part is skipped.
ShopOfferRewardsCommand::ShopOfferRewardsCommand(engine::di::Injector& injector, const ShopOfferRewardInfo& info)
    : Info(info),
      _shop(injector.Get<ShopModel>()),
      _storage(injector.Get<StorageModel>()),
      _lootBox(injector.TryGet<ShowGachaLootBoxSignal>()),
      _offline(injector.TryGet<OfflineProgressModel>()),
      _particles(injector.TryGet<ShowHUDParticleAnimationSignal>()),
      _pickaxe(injector.TryGet<PickaxeModel>()),
      _equip(injector.TryGet<PickaxeEquipItemSignal>()),
      _audio(injector.TryGet<AudioService>()),
      _analytics(injector.TryGet<AnalyticsModel>()) {}

void ShopOfferRewardsCommand::Execute() {
    if (!Info.Offer) return;
    // Read once before the loop, so one answer holds for the whole list.
    const bool firstPurchase = _shop.IsOfferTypePurchaseFirstTime(*Info.Offer);
    bool soundPlayed = false;
    // Several currencies in one purchase play the reward sound once. Loot boxes, the idle-time
    // bonus and gear do not call this, so they add no sound here.
    auto sound = [&] {
        if (soundPlayed) return;
        soundPlayed = true;
        if (_audio) _audio->PlaySound(eSoundType::RewardGet);
    };
    for (const ShopOfferRewardData& reward : Info.Rewards) {
        switch (reward.RewardType) {
            case eOfferRewardType::Currency: {
                float amount = reward.Amount;
                // Only Currency rewards take the bonus, and only a positive one: Amount 100 with
                // Bonus 50 gives 150 on the first purchase of the type and 100 afterwards.
                if (firstPurchase && reward.Bonus > 0.f) amount += reward.Bonus;
                sound();
                SetCurrencyReward(reward.CurrencyType, amount);
                break;
            }
            case eOfferRewardType::LootBox: ShowLootBox(reward.LootBoxType); break;
            case eOfferRewardType::OfflineEarnings:
                if (_offline) _offline->ActivateOfferBonus();
                break;
            case eOfferRewardType::PickaxeItem: SetPickaxeItem(reward.Pickaxe.ItemId); break;
            case eOfferRewardType::SoftFormula:
                sound();
                // The amount comes from the shop's formula for the offer; the reward's own Amount
                // and Bonus are not read.
                SetCurrencyReward(eStorageItem::Soft, _shop.GetSoftRewardByFormula(*Info.Offer));
                break;
        }
    }
}

// A currency without a case is logged and skipped, and the remaining rewards still run. The
// warning and the analytics calls read Info.Offer, so a direct caller needs a non-null offer;
// Execute has checked it.
void ShopOfferRewardsCommand::SetCurrencyReward(eStorageItem currency, double amount) {
    switch (currency) {
        case eStorageItem::Soft: SetSoftCurrencyReward(amount); break;
        case eStorageItem::Hard: SetHardCurrencyReward(amount); break;
        case eStorageItem::Pickaxe: SetPickaxeCurrencyReward(amount); break;
        case eStorageItem::AdTicket: SetTicketCurrencyReward(amount); break;
        case eStorageItem::SpeedUpToken: SetSpeedUpTokensCurrencyReward(amount); break;
        default:
            engine::log::Warning("Shop: offer " + Info.Offer->Id() + " rewards currency " +
                                 std::string(EnumInfo<eStorageItem>::NameOf(currency)) + ", which the shop does not grant");
            break;
    }
}

// Soft currency is the one currency here whose gain is not sent to analytics.
void ShopOfferRewardsCommand::SetSoftCurrencyReward(double amount) {
    Add(eStorageItem::Soft, amount);
    Fly(eStorageItem::Soft, amount);
}

void ShopOfferRewardsCommand::SetHardCurrencyReward(double amount) {
    Add(eStorageItem::Hard, amount);
    if (_analytics) _analytics->TrackGemsGet(amount, Info.Offer->GetAnalyticsPurchaseSource());
    Fly(eStorageItem::Hard, amount);
}

void ShopOfferRewardsCommand::SetPickaxeCurrencyReward(double amount) {
    Fly(eStorageItem::Pickaxe, amount);
    Add(eStorageItem::Pickaxe, amount);
    if (_analytics) _analytics->TrackPickaxeGet(amount, Info.Offer->GetAnalyticsPurchaseSource());
}

void ShopOfferRewardsCommand::SetTicketCurrencyReward(double amount) {
    Add(eStorageItem::AdTicket, amount);
    if (_analytics) _analytics->TrackAdTicketsGet(amount, Info.Offer->GetAnalyticsPurchaseSource());
    Fly(eStorageItem::AdTicket, amount);
}

void ShopOfferRewardsCommand::SetSpeedUpTokensCurrencyReward(double amount) {
    Add(eStorageItem::SpeedUpToken, amount);
    if (_analytics) _analytics->TrackSpeedUpTokensGet(amount, Info.Offer->GetAnalyticsPurchaseSource());
    Fly(eStorageItem::SpeedUpToken, amount);
}

void ShopOfferRewardsCommand::Add(eStorageItem currency, double amount) {
    // The counter follows the particles.
    _storage.Add(currency, amount, true, eStorageSource::Base);
}

// Leaves the balance to Add. Soft currency has no case and keeps the initial type, so a new
// currency without a case would fly as soft currency.
void ShopOfferRewardsCommand::Fly(eStorageItem currency, double amount) {
    if (!_particles) return;
    eParticleAnimationType type = eParticleAnimationType::SoftCurrency;
    switch (currency) {
        case eStorageItem::Hard: type = eParticleAnimationType::HardCurrency; break;
        case eStorageItem::Pickaxe: type = eParticleAnimationType::PickaxeCurrency; break;
        case eStorageItem::AdTicket: type = eParticleAnimationType::AdTicketCurrency; break;
        case eStorageItem::SpeedUpToken: type = eParticleAnimationType::SpeedUpTokenCurrency; break;
        default: break;
    }
    _particles->Dispatch(HUDParticleAnimationParameters(type, StartPosition(), kParticles, 0.f, amount, true,
                                                        eResourceItem::Undefined, {}));
}

// Without a transform the particles start at the origin. A rectangle at x 100, y 200 with size 40
// by 60 gives (120, 230, 0); a view without a RectTransform gives its transform's position.
glm::vec3 ShopOfferRewardsCommand::StartPosition() const {
    if (!Info.OfferTransform) return glm::vec3(0.f);
    // A view on a canvas starts its particles at the middle of its rectangle, in canvas pixels.
    if (const auto* rect = Info.OfferTransform->Owner().GetComponent<engine::RectTransform>()) {
        const auto r = rect->WorldRect();
        return glm::vec3(r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0.f);
    }
    return Info.OfferTransform->Position();
}

void ShopOfferRewardsCommand::ShowLootBox(eLootBoxType type) {
    if (_lootBox) _lootBox->Dispatch(type, eLootBoxSubtype::CommonBox);
}

// Slot and rarity are derived from the item id, while level and stats come from the offer record,
// so the record cannot contradict the item's slot.
PickaxePlayerEquip ShopOfferRewardsCommand::MakeItem(const PickaxeItemOfferJson& json) {
    PickaxePlayerEquip item;
    item.SlotType = PickaxeItems::GetItemType(json.ItemId);
    item.ItemRarity = static_cast<std::int32_t>(exGetPickaxeItemRarity(json.ItemId));
    item.Item = json.ItemId;
    item.Level = json.Level;
    GetItemStats(item, json);
    return item;
}

// Clears first, so filling the same item twice does not double its stats. Health and damage are
// added even at zero, the special stat only above zero: health 120, attack 30 and special 0 give
// two entries, special 5 gives three.
void ShopOfferRewardsCommand::GetItemStats(PickaxePlayerEquip& item, const PickaxeItemOfferJson& json) {
    item.ItemStats.clear();
    item.ItemStats.push_back({static_cast<std::int32_t>(eUnitStats::Health), static_cast<float>(json.HealthValue)});
    item.ItemStats.push_back({static_cast<std::int32_t>(eUnitStats::Damage), static_cast<float>(json.AttackValue)});
    if (json.SpecialStatValue > 0)
        item.ItemStats.push_back({static_cast<std::int32_t>(json.SpecialStat), static_cast<float>(json.SpecialStatValue)});
}

// Matches by slot and not by item id, since the new piece may be a different item. The result is a
// copy, independent of later changes to the hero's list.
std::optional<PickaxePlayerEquip> ShopOfferRewardsCommand::GetOldItem(const PickaxePlayerEquip& item) const {
    if (!_pickaxe) return std::nullopt;
    for (const auto& worn : _pickaxe->BattleData().PlayerEquip())
        if (worn.SlotType == item.SlotType) return worn;
    return std::nullopt;
}

// Builds the bought piece and sends it, with the one worn in its slot, to PickaxeEquipItemSignal.
// Both guards return before the model is changed, so a skipped reward leaves just a warning. The
// loot index moves from LootID 3 upwards; at 0, 1 or 2 it stays.
void ShopOfferRewardsCommand::SetPickaxeItem(ePickaxeItems itemId) {
    if (!_pickaxe || !_equip) {
        engine::log::Warning("Shop: no expedition to take gear from offer " + Info.Offer->Id());
        return;
    }
    const PickaxeItemOfferJson* json = _shop.GetPickaxeItemOfferJson(itemId);
    if (!json) {
        engine::log::Warning("Shop: offer " + Info.Offer->Id() + " grants gear " +
                             std::string(EnumInfo<ePickaxeItems>::NameOf(itemId)) + " without a PickaxeItemOffers record, skipped");
        return;
    }
    // Both checks run before GetOldItem reads the worn gear, so it sees the list as they leave it.
    _pickaxe->CheckInventory();
    _pickaxe->CheckPlayerSlots();
    PickaxeEquipData data;
    data.New = MakeItem(*json);
    if (auto old = GetOldItem(data.New)) data.Old = *old;
    // The first loot runs give the fixed items that beat the first boss: a bought piece must not
    // skip them.
    if (_pickaxe->LootData().LootID() >= kFixedLoots) _pickaxe->MoveLootIndex();
    data.FromOffer = true;
    _equip->Dispatch(data);
}

}  // namespace campfire
