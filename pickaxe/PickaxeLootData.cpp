/*
 * Runs the timers of one loot run and derives upgrade progress from the saved record.
 * SetToCollectStage arms a run, then Tick carries it from Collect to Reward to Completed and
 * reports true at each change.
 */
#include "pickaxe/PickaxeLootData.h"

#include <algorithm>

namespace campfire {

float PickaxeLootData::UpgradeProgress() const {
    const float total = _saved->UpgradeTime;
    // The negated test also catches NaN, and it keeps the division below from a zero total.
    if (!(total > 0.f)) return 0.f;  // no upgrade runs
    return std::clamp(1.f - _saved->UpgradeTimeLeft / total, 0.f, 1.f);
}

void PickaxeLootData::SetToCollectStage() {
    _stage = ePickaxeLootStage::Collect;
    _lootCollectTimer = LOOT_STATE_COLLECT_TIME;
    _cooldown = LOOT_STATE_COOLDOWN_DELAY;
}

bool PickaxeLootData::Tick(float delta) {
    switch (_stage) {
        case ePickaxeLootStage::Collect:
            _lootCollectTimer -= delta;
            // A timer at exactly 0 still waits for the next tick.
            if (_lootCollectTimer >= 0.f) return false;
            _stage = ePickaxeLootStage::Reward;
            _lootCollectTimer = 0.f;
            _cooldown = LOOT_STATE_COOLDOWN_DELAY;
            return true;
        case ePickaxeLootStage::Reward:
            _cooldown -= delta;
            if (_cooldown >= 0.f) return false;
            _cooldown = 0.f;
            _stage = ePickaxeLootStage::Completed;
            return true;
        default:
            return false;
    }
}

}  // namespace campfire
