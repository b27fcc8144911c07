/*
 * Serves the survivors' boosts straight from the gear and carousel models, reading them anew at
 * each call and storing no numbers. A missing model gives neutral values: 1 for a factor and 0 for
 * a bonus time.
 */
#include "game/SurvivorBonusLinks.h"

#include "core/contexts/GameBindings.h"
#include "engine/di/Injector.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "shop/carousel/RewardedCarouselModel.h"

namespace campfire {

// The models are looked up once, here. One that is not found now stays null for the life of this
// object, and its getters keep to the neutral values.
SurvivorBonusLinks::SurvivorBonusLinks(engine::di::Injector& injector)
    : _gear(injector.TryGet<GachaItemsModel>()), _carousel(injector.TryGet<RewardedCarouselModel>()) {}

float SurvivorBonusLinks::GearSurvivorCapacityBoost() const { return _gear ? _gear->Effects().SurvivorCapacityBoost : 1.f; }
float SurvivorBonusLinks::GearSurvivorResourcePerTimeBoost() const {
    return _gear ? _gear->Effects().SurvivorResourcePerTimeBoost : 1.f;
}
float SurvivorBonusLinks::GearBoostCollectTime() const { return _gear ? _gear->Effects().BoostCollectTime : 1.f; }
float SurvivorBonusLinks::GatherSpeedBonusTime() const { return _carousel ? _carousel->BoostedStats().GatherSpeedBonusTime : 0.f; }
// The neutral factor is 1, so a rate of 4 multiplied by it stays 4.
float SurvivorBonusLinks::GatherSpeedMultiplier() const { return _carousel ? _carousel->BoostedStats().GatherSpeedMultiplier : 1.f; }
float SurvivorBonusLinks::MoveSpeedBonusTime() const { return _carousel ? _carousel->BoostedStats().MoveSpeedBonusTime : 0.f; }
float SurvivorBonusLinks::MoveSpeedMultiplier() const { return _carousel ? _carousel->BoostedStats().MoveSpeedMultiplier : 1.f; }

void BindSurvivorBonusLinks(GameBindings& bindings) { bindings.Model<ISurvivorBonusSources, SurvivorBonusLinks>(); }

}  // namespace campfire
