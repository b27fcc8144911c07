/*
 * Binds names to task types in the registry it is given, so that the campfire, health and unlock
 * tasks can be asked for by name. The string is the key and equals the class name here; if a class
 * is renamed, its string has to stay for data that uses the old name.
 */
#include "units/ai/tasks/campfire/CampfireTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "units/ai/conditions/HasAnyHealth.h"
#include "units/ai/conditions/HasFullHealth.h"
#include "units/ai/conditions/HasNoHealth.h"
#include "units/ai/conditions/IsUnlocked.h"
#include "units/ai/tasks/campfire/GetCampfire.h"
#include "units/ai/tasks/campfire/GetHealthStation.h"
#include "units/ai/tasks/campfire/IdleAtCampfire.h"
#include "units/ai/tasks/campfire/InstantHealthRegen.h"
#include "units/ai/tasks/campfire/RestoreHealth.h"
#include "units/ai/tasks/campfire/TeleportToCampfire.h"

namespace campfire {

// Has to run before the registry is asked for one of these names.
void RegisterCampfireTasks(engine::bt::TaskRegistry& t) {
    // _Units/Facilities
    t.Register<GetCampfire>("GetCampfire");
    t.Register<GetHealthStation>("GetHealthStation");
    t.Register<IdleAtCampfire>("IdleAtCampfire");
    t.Register<RestoreHealth>("RestoreHealth");
    // _Units/Stats
    t.Register<InstantHealthRegen>("InstantHealthRegen");
    // Conditions are registered in the same way as actions.
    t.Register<HasAnyHealth>("HasAnyHealth");
    t.Register<HasNoHealth>("HasNoHealth");
    t.Register<HasFullHealth>("HasFullHealth");
    // _Units/Utils
    t.Register<TeleportToCampfire>("TeleportToCampfire");
    t.Register<IsUnlocked>("IsUnlocked");
}

}  // namespace campfire
