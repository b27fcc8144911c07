#include "survivors/SurvivorsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "survivors/IdleLockedSurvivorClick.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/UnlockedSurvivors.h"
#include "survivors/campfire/CampfireDangerZone.h"
#include "survivors/campfire/CampfireDebuff.h"
#include "survivors/campfire/CampfireFacility.h"
#include "survivors/campfire/CampfireSurvivors.h"
#include "survivors/campfire/UpgradeCampfireCommand.h"
#include "survivors/soulzone/SurvivorSoulZone.h"
#include "world/facilities/UpgradeCampfireSignal.h"

namespace campfire {

void BindSurvivors(GameBindings& b, engine::ComponentRegistry& r) {
    b.SaveRecord<SurvivorsModelSave>(21);
    b.Model<SurvivorsModel>();  // 7
    b.Model<IUnlockedSurvivors, UnlockedSurvivors>();

    // The campfire's show needs the survivors and slimes, so it is bound here.
    b.Commands<UpgradeCampfireSignal, UpgradeCampfireCommand>().InSequence();  // 44

    // Component types that templates and scenes may name.
    r.Register<SurvivorUnitModule>("SurvivorUnitModule", &SurvivorUnitModule::ReadFields);
    r.Register<IdleLockedSurvivorClick>("IdleLockedSurvivorClick");
    r.Register<CampfireFacility>("CampfireFacility", &CampfireFacility::ReadFields);
    r.Register<CampfireSurvivors>("CampfireSurvivors", &CampfireSurvivors::ReadFields);
    r.Register<CampfireDangerZone>("CampfireDangerZone");
    r.Register<CampfireDebuff>("CampfireDebuff", &CampfireDebuff::ReadFields);
    r.Register<SurvivorSoulZone>("SurvivorSoulZone", &SurvivorSoulZone::ReadFields);
}

}  // namespace campfire
