#include "survivors/unit/SurvivorGatheringSpeedUp.h"

#include <utility>

#include "engine/di/Injector.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

SurvivorGatheringSpeedUp::SurvivorGatheringSpeedUp(engine::di::Injector& injector) : _injector(injector) {}

// Asked for at each use: the carousel is bound by a later subsystem than this one.
float SurvivorGatheringSpeedUp::SpeedUpCoefficient() const {
    const auto* survivors = &_injector.Get<SurvivorsModel>();
    return survivors ? survivors->SpeedUpCoefficient() : 1.f;
}

float SurvivorGatheringSpeedUp::GatherSpeedBonusTime() const {
    const auto* carousel = _injector.TryGet<ISurvivorCarouselBonuses>();  // bound by the shop, above
    return carousel ? carousel->GatherSpeedBonusTime() : 0.f;
}

engine::Subscription SurvivorGatheringSpeedUp::SubscribeBonusRewardUpdated(std::function<void()> callback) {
    auto* carousel = _injector.TryGet<ISurvivorCarouselBonuses>();
    return carousel ? carousel->SubscribeBonusRewardUpdate(std::move(callback)) : engine::Subscription{};
}

}  // namespace campfire
