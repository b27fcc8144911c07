#pragma once

#include "core/saves/ASaveData.h"

namespace campfire {

// The boosts the carousel granted. A boost holds while its time is above 0; its multiplier
// keeps the last granted value after it ends.
class RewardedStatBonuses {
public:
    float GatherSpeedBonusTime = 0.0f;
    float GatherSpeedMultiplier = 0.0f;
    float MoveSpeedBonusTime = 0.0f;
    float MoveSpeedMultiplier = 0.0f;
    float HealSpeedBonusTime = 0.0f;
    float HealSpeedMultiplier = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("GatherSpeedBonusTime", GatherSpeedBonusTime);
        v("GatherSpeedMultiplier", GatherSpeedMultiplier);
        v("MoveSpeedBonusTime", MoveSpeedBonusTime);
        v("MoveSpeedMultiplier", MoveSpeedMultiplier);
        v("HealSpeedBonusTime", HealSpeedBonusTime);
        v("HealSpeedMultiplier", HealSpeedMultiplier);
    }
};

class RewardedCarouselModelSave : public ASaveData {
public:

    RewardedStatBonuses StatBonuses;

    template <class V>
    void Visit(V& v) {
        v("stats", StatBonuses);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
