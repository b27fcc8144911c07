#pragma once

#include "config/eFacilityType.h"
#include "engine/di/View.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class MapFacilitiesModel;

// A building of the map that, for now, only stands there: it registers its facility so the
// facility has a place on the map (the campfire's light is measured from it).
class MapFacilityAnchor : public engine::di::View {
public:
    static void ReadFields(MapFacilityAnchor& c, const engine::ComponentFields& f);

    eFacilityType _facilityType = eFacilityType::CampFire;

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    MapFacilitiesModel* _facilities = nullptr;
    bool _registered = false;
};

}  // namespace campfire
