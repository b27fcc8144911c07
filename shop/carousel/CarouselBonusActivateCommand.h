#pragma once

#include "config/eCarouselBonusType.h"
#include "core/rewarded/eRewardedPlacement.h"
#include "engine/di/Command.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class RewardedCarouselModel;
class RewardedModel;

// Shows a video for the chosen bonus (a held ticket may stand in) and activates it when granted.
class CarouselBonusActivateCommand : public engine::di::Command {
public:
    CarouselBonusActivateCommand(engine::di::Injector& injector, const eCarouselBonusType& bonus);
    void Execute() override;

    static eRewardedPlacement GetPlacementByBonusType(eCarouselBonusType bonus);

private:
    eCarouselBonusType _bonus;
    RewardedModel& _rewarded;
    RewardedCarouselModel& _carousel;
};

}  // namespace campfire
