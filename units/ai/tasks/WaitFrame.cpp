/*
 * Counts down once per update and succeeds when nothing is left: a count of 2 gives Running,
 * Running, Success.
 */
#include "units/ai/tasks/WaitFrame.h"

#include "engine/bt/TaskFields.h"

namespace campfire {

void WaitFrame::ReadFields(WaitFrame& t, engine::bt::TaskFields& f) { f.Optional("_count", t._count); }

engine::bt::TaskStatus WaitFrame::OnUpdate() {
    if (_left <= 0) return engine::bt::TaskStatus::Success;
    --_left;
    return engine::bt::TaskStatus::Running;
}

}  // namespace campfire
