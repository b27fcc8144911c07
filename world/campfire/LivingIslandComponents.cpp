/*
 * Enters the living island's component types in the registry, each under the name a template uses
 * for it, together with the function that fills its fields. A template can then carry, for
 * example, a CampfireUpgradeAnimation on its banner, which GameEffectsController looks for before
 * adding one itself.
 */
#include "world/campfire/LivingIslandComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "world/campfire/CampfireRange.h"
#include "world/campfire/CampfireRing.h"
#include "world/campfire/CampfireUpgradeAnimation.h"
#include "world/campfire/GameEffectsController.h"
#include "world/facilityviews/CampfireZoneFacility.h"
#include "world/facilityviews/CraftingFacilityPlaceholder.h"
#include "world/facilityviews/FacilityVisuals.h"
#include "world/facilityviews/StorageFacility.h"
#include "world/facilityviews/StorageZoneFacility.h"
#include "world/lighting/LightSource.h"
#include "world/lighting/LightWave.h"

namespace campfire {

// The strings are what templates are matched by, so renaming a class here must leave its string
// alone unless the templates change with it. A new type needs its own line with a static
// ReadFields that takes the component and its fields.
void RegisterLivingIslandComponents(engine::ComponentRegistry& r) {
    r.Register<CampfireRange>("CampfireRange", &CampfireRange::ReadFields);
    r.Register<CampfireRing>("CampfireRing", &CampfireRing::ReadFields);
    r.Register<CampfireUpgradeAnimation>("CampfireUpgradeAnimation", &CampfireUpgradeAnimation::ReadFields);
    r.Register<GameEffectsController>("GameEffectsController", &GameEffectsController::ReadFields);
    r.Register<CampfireZoneFacility>("CampfireZoneFacility", &CampfireZoneFacility::ReadFields);
    r.Register<FacilityVisuals>("FacilityVisuals", &FacilityVisuals::ReadFields);
    r.Register<StorageFacility>("StorageFacility", &StorageFacility::ReadFields);
    r.Register<StorageZoneFacility>("StorageZoneFacility", &StorageZoneFacility::ReadFields);
    // The one type here registered without a field reader.
    r.Register<CraftingFacilityPlaceholder>("CraftingFacilityPlaceholder");
    r.Register<LightSource>("LightSource", &LightSource::ReadFields);
    r.Register<LightWave>("LightWave", &LightWave::ReadFields);
    r.Register<engine::particles::ParticleSystem>("ParticleSystem", &engine::particles::ParticleSystem::ReadFields);
}

}  // namespace campfire
