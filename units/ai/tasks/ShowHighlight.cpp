/*
 * Passes the configured `_instant` flag to the interactions module to show the highlight, and
 * succeeds in the same update whether or not the unit has that module.
 */
#include "units/ai/tasks/ShowHighlight.h"

#include "engine/bt/TaskFields.h"
#include "units/core/UnitControllers.h"
#include "units/presentation/UnitInteractions.h"

namespace campfire {

void ShowHighlight::ReadFields(ShowHighlight& t, engine::bt::TaskFields& f) { f.Optional("_instant", t._instant); }

engine::bt::TaskStatus ShowHighlight::OnUpdate() {
    UnitControllers* modules = Controllers();
    if (modules && modules->Interactions) modules->Interactions->ShowHighlight(_instant);
    return engine::bt::TaskStatus::Success;
}

}  // namespace campfire
