/*
 * Ties three component types to the string names they are registered under in the given registry.
 * Two also pass a reader for their fields; IdleLockedSurvivorClick is registered without one.
 */
#include "survivors/locked/LockedSurvivors.h"

#include "engine/assets/ComponentRegistry.h"
#include "survivors/locked/AssigmentNotificationChecker.h"
#include "survivors/locked/IdleLocledSpawner.h"
#include "survivors/locked/IdleLockedSurvivorClick.h"

namespace campfire {

void RegisterLockedSurvivorComponents(engine::ComponentRegistry& r) {
    r.Register<IdleLocledSpawner>("IdleLocledSpawner", &IdleLocledSpawner::ReadFields);
    r.Register<IdleLockedSurvivorClick>("IdleLockedSurvivorClick");
    r.Register<AssigmentNotificationChecker>("AssigmentNotificationChecker", &AssigmentNotificationChecker::ReadFields);
}

}  // namespace campfire
