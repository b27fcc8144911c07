/*
 * Forwards the survivors' queries to the carousel model, reading its saved boosts afresh on each
 * call.
 */
#include "shop/carousel/SurvivorCarouselBonuses.h"

#include <utility>

#include "engine/di/Injector.h"
#include "shop/carousel/RewardedCarouselModel.h"

namespace campfire {

SurvivorCarouselBonuses::SurvivorCarouselBonuses(engine::di::Injector& injector) : _carousel(injector.Get<RewardedCarouselModel>()) {}

float SurvivorCarouselBonuses::GatherSpeedBonusTime() const { return _carousel.BoostedStats().GatherSpeedBonusTime; }
// The multiplier keeps its value after the boost has ended, so callers must look at the time
// before applying it.
float SurvivorCarouselBonuses::GatherSpeedMultiplier() const { return _carousel.BoostedStats().GatherSpeedMultiplier; }
float SurvivorCarouselBonuses::MoveSpeedBonusTime() const { return _carousel.BoostedStats().MoveSpeedBonusTime; }
float SurvivorCarouselBonuses::MoveSpeedMultiplier() const { return _carousel.BoostedStats().MoveSpeedMultiplier; }

// The callback also runs for gem grants, which leave these values unchanged.
engine::Subscription SurvivorCarouselBonuses::SubscribeBonusRewardUpdate(std::function<void()> callback) {
    return _carousel.OnBonusRewardUpdate.Subscribe(std::move(callback));
}

}  // namespace campfire
