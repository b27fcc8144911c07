#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "base/enums/eLootBoxType.h"
#include "base/enums/ePickaxeItems.h"
#include "base/enums/eStorageItem.h"
#include "config/PickaxeItemOfferJson.h"
#include "engine/di/Command.h"
#include "shop/purchases/ShopOfferRewardInfo.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class AnalyticsModel;
class AudioService;
class OfflineProgressModel;
class PickaxeEquipItemSignal;
class PickaxeModel;
class ShopModel;
class ShowGachaLootBoxSignal;
class ShowHUDParticleAnimationSignal;
class StorageModel;

// Grants every reward of a purchase: currencies with their particles and analytics, loot boxes,
// the idle-time bonus, expedition gear and coins by formula; the first purchase of an offer type
// adds each reward's bonus.
class ShopOfferRewardsCommand : public engine::di::Command {
public:
    // Below this many loot runs the expedition's fixed first items are still to come.
    static constexpr int kFixedLoots = 3;

    ShopOfferRewardsCommand(engine::di::Injector& injector, const ShopOfferRewardInfo& info);
    void Execute() override;

    void SetCurrencyReward(eStorageItem currency, double amount);
    void ShowLootBox(eLootBoxType type);
    void SetPickaxeItem(ePickaxeItems itemId);
    static PickaxePlayerEquip MakeItem(const PickaxeItemOfferJson& json);
    // The first entry of the hero's list with the item's slot; empty when none.
    std::optional<PickaxePlayerEquip> GetOldItem(const PickaxePlayerEquip& item) const;
    static void GetItemStats(PickaxePlayerEquip& item, const PickaxeItemOfferJson& json);

    void SetSoftCurrencyReward(double amount);
    void SetHardCurrencyReward(double amount);
    void SetPickaxeCurrencyReward(double amount);
    void SetTicketCurrencyReward(double amount);
    void SetSpeedUpTokensCurrencyReward(double amount);

private:
    void Add(eStorageItem currency, double amount);
    void Fly(eStorageItem currency, double amount);
    glm::vec3 StartPosition() const;

    ShopOfferRewardInfo Info;
    ShopModel& _shop;
    StorageModel& _storage;
    ShowGachaLootBoxSignal* _lootBox;
    OfflineProgressModel* _offline;
    ShowHUDParticleAnimationSignal* _particles;
    PickaxeModel* _pickaxe;
    PickaxeEquipItemSignal* _equip;
    AudioService* _audio;
    AnalyticsModel* _analytics;
};

}  // namespace campfire
