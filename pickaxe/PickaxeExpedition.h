/*
 * Gives units a narrow interface to the expedition while PickaxeModel stays a forward declaration,
 * so including this header does not pull the model in. Calls go straight to the referenced model,
 * which this class does not own. Battle data is handed out mutable, loot data read-only.
 */
#pragma once

#include "units/pickaxe/IPickaxeExpedition.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class PickaxeModel;

// The expedition model's answer for the units below it.
class PickaxeExpedition : public IPickaxeExpedition {
public:
    explicit PickaxeExpedition(engine::di::Injector& injector);

    bool IsPickaxeActive() const override;
    ePickaxeMode CurrentMode() const override;
    IPickaxeBattleData& BattleData() override;
    const IPickaxeLootData& LootData() const override;
    std::map<eUnitStats, float> CalculateCurrentPlayerStats() const override;
    std::map<eUnitStats, float> CalculateCurrentBossStats() const override;
    engine::Subscription SubscribeActivityUpdated(std::function<void()> listener) override;
    engine::Subscription SubscribeEquipmentUpdated(std::function<void()> listener) override;

private:
    PickaxeModel& _pickaxe;
};

}  // namespace campfire
