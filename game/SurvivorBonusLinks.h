#pragma once

#include "survivors/ISurvivorBonusSources.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GameBindings;
class GachaItemsModel;
class RewardedCarouselModel;

// The survivors' gear and carousel boosts, read from the gear and carousel models as they are.
class SurvivorBonusLinks : public ISurvivorBonusSources {
public:
    explicit SurvivorBonusLinks(engine::di::Injector& injector);

    float GearSurvivorCapacityBoost() const override;
    float GearSurvivorResourcePerTimeBoost() const override;
    float GearBoostCollectTime() const override;
    float GatherSpeedBonusTime() const override;
    float GatherSpeedMultiplier() const override;
    float MoveSpeedBonusTime() const override;
    float MoveSpeedMultiplier() const override;

private:
    GachaItemsModel* _gear = nullptr;
    RewardedCarouselModel* _carousel = nullptr;
};

void BindSurvivorBonusLinks(GameBindings& bindings);

}  // namespace campfire
