#pragma once

#include "ui/hud/ICampfireLevel.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class MapFacilitiesModel;

// The campfire level of the island's facilities, for the HUD and the navigation bar below.
class MapCampfireLevel : public ICampfireLevel {
public:
    explicit MapCampfireLevel(engine::di::Injector& injector);

    int CampfireLevel() const override;
    engine::Subscription SubscribeCampfireLevelUp(std::function<void(int)> listener) override;

private:
    MapFacilitiesModel& _facilities;
};

}  // namespace campfire
