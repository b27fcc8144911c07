/*
 * Builds the game's tree library from the runtime's assets, then fills the registry that library
 * already refers to.
 */
#include "units/ai/UnitBehaviourTrees.h"

#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "units/UnitsBindings.h"

namespace campfire {

UnitBehaviourTrees::UnitBehaviourTrees(engine::di::Injector& injector)
    : UnitBehaviourTrees(injector.Get<engine::Runtime>().GetAssets()) {
    RegisterUnitTasks(_tasks);
}

}  // namespace campfire
