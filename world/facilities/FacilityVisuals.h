#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <vector>

#include "config/eFacilityType.h"
#include "engine/routines/RoutineScheduler.h"
#include "ui/components/BaseObjectView.h"
#include "world/facilities/FacilityLevelSet.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class MapFacilitiesModel;
class MapFacility;

// Swaps a building's look when its level changes: the old look pops out, then the new one pops
// in. The campfire's new look waits for the upgrade show.
class FacilityVisuals : public BaseObjectView {
public:
    static void ReadFields(FacilityVisuals& c, const engine::ComponentFields& f);

    static constexpr float kCampfireDelay = 4.5f;
    static constexpr float kHideTime = 0.3f;
    static constexpr float kShowTime = 0.2f;

    void InitVisuals(MapFacility* facility);
    void UpdateVisuals(bool instant);

    std::vector<FacilityLevelSet> _visuals;
    std::vector<engine::SceneObject*> _visualTargets;

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnDestroy() override;

private:
    void OnFacilityLevelup(eFacilityType type);

    MapFacilitiesModel* _facilities = nullptr;
    eFacilityType _type = eFacilityType::Undefined;
    bool _initialized = false;
    std::vector<engine::SceneObject*> _toShow, _toHide;
    engine::RoutineHandle _change;
    engine::RoutineHandle _delay;
    engine::Subscription _levelToken;
};

}  // namespace campfire
