/*
 * Turns a chosen carousel bonus into a rewarded video request and activates the bonus once the
 * reward is granted.
 */
#include "shop/carousel/CarouselBonusActivateCommand.h"

#include "engine/di/Injector.h"
#include "shop/carousel/RewardedCarouselModel.h"
#include "shop/rewarded/RewardedModel.h"

namespace campfire {

CarouselBonusActivateCommand::CarouselBonusActivateCommand(engine::di::Injector& injector, const eCarouselBonusType& bonus)
    : _bonus(bonus), _rewarded(injector.Get<RewardedModel>()), _carousel(injector.Get<RewardedCarouselModel>()) {}

eRewardedPlacement CarouselBonusActivateCommand::GetPlacementByBonusType(eCarouselBonusType bonus) {
    // Kinds 1 to 4 map to placements 7 to 10, so 3 gives 9; 0 or 5 gives Undefined. Renumbering
    // either enum breaks this.
    const auto value = static_cast<int>(bonus);
    return value >= 1 && value <= 4 ? static_cast<eRewardedPlacement>(value + 6) : eRewardedPlacement::Undefined;
}

void CarouselBonusActivateCommand::Execute() {
    if (!_rewarded.IsRewardedReady() && !_rewarded.CanUseAdTicket()) return;
    // The callback captures the model and the kind instead of this, so it does not depend on the
    // command's lifetime.
    RewardedCarouselModel* carousel = &_carousel;
    const eCarouselBonusType bonus = _bonus;
    _rewarded.TryShowRewarded(GetPlacementByBonusType(bonus), true, [carousel, bonus](RVDisplayInfo info) {
        if (info.IsRewardGranted) carousel->ActivateBonus(bonus);
    });
}

}  // namespace campfire
