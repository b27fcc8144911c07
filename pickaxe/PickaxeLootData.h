#pragma once

#include <memory>

#include "pickaxe/PickaxeModelSave.h"
#include "units/pickaxe/IPickaxeLootData.h"

namespace campfire {

// One loot run over the saved loot progress: mining for a few seconds, then the reward, then a
// short pause before the run is done. The stage and timers are not saved.
class PickaxeLootData : public IPickaxeLootData {
public:
    static constexpr float LOOT_STATE_COLLECT_TIME = 4.0f;
    static constexpr float LOOT_STATE_COOLDOWN_DELAY = 2.0f;

    explicit PickaxeLootData(std::shared_ptr<PickaxeLoot> saved) : _saved(std::move(saved)) {}

    std::int32_t LootID() const override { return _saved->LootIndex; }
    std::int32_t PickaxeLevel() const override { return _saved->PickaxeLevel; }
    std::int32_t PlayerLevel() const override { return _saved->PlayerLevel; }
    float UpgradeTimeTotal() const override { return _saved->UpgradeTime; }
    float UpgradeTimeLeft() const override { return _saved->UpgradeTimeLeft; }
    float UpgradeProgress() const override;
    bool IsUpgradeActive() const override { return _saved->UpgradeTimeLeft > 0.f; }
    float LootCollectTimer() const override { return _lootCollectTimer > 0.f ? _lootCollectTimer : 0.f; }
    ePickaxeLootStage Stage() const override { return _stage; }

    void SetToCollectStage();
    // True when the stage changed.
    bool Tick(float delta);

private:
    std::shared_ptr<PickaxeLoot> _saved;
    ePickaxeLootStage _stage = ePickaxeLootStage::Undefined;
    float _lootCollectTimer = 0.f;
    float _cooldown = 0.f;
};

}  // namespace campfire
