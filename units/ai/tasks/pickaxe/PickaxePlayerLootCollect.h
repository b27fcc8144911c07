#pragma once

#include "engine/core/Subscription.h"
#include "units/ai/AUnitAction.h"
#include "units/animation/eAnimationTrigger.h"

namespace campfire {

class IPickaxeLootData;

// The hero mines the loot obstacle: the mining bar follows the loot run's timer, each blow of
// the pick shakes the obstacle and the second breaks it. Runs until the tree leaves it; the
// obstacle is broken then at the latest.
class PickaxePlayerLootCollect : public AUnitAction {
public:
    static constexpr int HIT_MAX = 2;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void OnAnimationTrigger(eAnimationTrigger trigger);

    const IPickaxeLootData* _lootData = nullptr;
    float _totalTime = 0.f;
    int _hits = 0;
    engine::Subscription _triggers;
};

}  // namespace campfire
