/*
 * Has the objects module hide what it shows and succeeds at once, also for a unit without that
 * module.
 */
#include "units/ai/tasks/HideTools.h"

#include "units/core/UnitControllers.h"
#include "units/objects/UnitObjects.h"

namespace campfire {

engine::bt::TaskStatus HideTools::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Objects) modules->Objects->HideAllObjects();
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
