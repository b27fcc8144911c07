/*
 * Forwards a component's requests to its object and, through the runtime, to the scene manager and
 * routine scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/core/Runtime.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }
Runtime& Component::GetRuntime() const { return _object->GetRuntime(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // An unattached component only stores the flag; attaching reads it later.
    if (_object) GetRuntime().Scenes().OnComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return _running; }

// The component is passed as owner, which is how disabling it finds its routines.
RoutineHandle Component::StartRoutine(Routine routine) {
    return GetRuntime().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { GetRuntime().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetRuntime().Routines().StopAllOwnedBy(this); }

}  // namespace engine
