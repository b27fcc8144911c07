/*
 * Passes expedition queries and subscriptions through to the one PickaxeModel that the constructor
 * takes from the injector. Nothing is cached or computed here, so an answer reflects the model at
 * the moment of the call. The model is held by reference and has to outlive this object.
 */
#include "pickaxe/PickaxeExpedition.h"

#include "engine/di/Injector.h"
#include "pickaxe/PickaxeModel.h"

namespace campfire {

PickaxeExpedition::PickaxeExpedition(engine::di::Injector& injector) : _pickaxe(injector.Get<PickaxeModel>()) {}

bool PickaxeExpedition::IsPickaxeActive() const { return _pickaxe.IsPickaxeActive(); }
ePickaxeMode PickaxeExpedition::CurrentMode() const { return _pickaxe.CurrentMode(); }
IPickaxeBattleData& PickaxeExpedition::BattleData() { return _pickaxe.BattleData(); }
const IPickaxeLootData& PickaxeExpedition::LootData() const { return _pickaxe.LootData(); }
std::map<eUnitStats, float> PickaxeExpedition::CalculateCurrentPlayerStats() const { return _pickaxe.CalculateCurrentPlayerStats(); }
std::map<eUnitStats, float> PickaxeExpedition::CalculateCurrentBossStats() const { return _pickaxe.CalculateCurrentBossStats(); }

// The listener is moved into the model's own event, so it runs inside the model's Raise call,
// after the active flag has changed.
engine::Subscription PickaxeExpedition::SubscribeActivityUpdated(std::function<void()> listener) {
    return _pickaxe.OnActivityUpdated.Subscribe(std::move(listener));
}

engine::Subscription PickaxeExpedition::SubscribeEquipmentUpdated(std::function<void()> listener) {
    return _pickaxe.OnEquipmentUpdated.Subscribe(std::move(listener));
}

}  // namespace campfire
