/*
 * Answers campfire level queries from the facilities model and narrows its level-up event to the
 * campfire, passing on the level read at that moment.
 */
#include "world/facilities/MapCampfireLevel.h"

#include "engine/di/Injector.h"
#include "world/facilities/MapFacilitiesModel.h"

namespace campfire {

MapCampfireLevel::MapCampfireLevel(engine::di::Injector& injector) : _facilities(injector.Get<MapFacilitiesModel>()) {}

int MapCampfireLevel::CampfireLevel() const { return _facilities.CampfireLevel(); }

engine::Subscription MapCampfireLevel::SubscribeCampfireLevelUp(std::function<void(int)> listener) {
    // Captures this, so the subscription must end before this object does.
    return _facilities.OnFacilityLevelup.Subscribe([this, listener = std::move(listener)](eFacilityType type) {
        if (type == eFacilityType::CampFire) listener(_facilities.CampfireLevel());
    });
}

}  // namespace campfire
