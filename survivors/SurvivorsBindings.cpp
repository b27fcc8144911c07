#include "survivors/SurvivorsBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "survivors/IdleLockedSurvivorClick.h"
#include "survivors/SurvivorUnitModule.h"
#include "survivors/SurvivorsModel.h"

namespace campfire {

void BindSurvivors(GameBindings& b) {
    b.SaveRecord<SurvivorsModelSave>();
    b.Model<SurvivorsModel>();  // 7
}

void RegisterSurvivorsComponents(engine::ComponentRegistry& r) {
    r.Register<SurvivorUnitModule>("SurvivorUnitModule", &SurvivorUnitModule::ReadFields);
    r.Register<IdleLockedSurvivorClick>("IdleLockedSurvivorClick");
}

}  // namespace campfire
