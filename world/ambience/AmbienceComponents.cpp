/*
 * Registers both ambience components with their field readers; templates must use these exact
 * strings, including the spelling MapEmbienceController.
 */
#include "world/ambience/AmbienceComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "world/ambience/GrassSpawner.h"
#include "world/ambience/MapEmbienceController.h"

namespace campfire {

void RegisterAmbienceComponents(engine::ComponentRegistry& r) {
    r.Register<GrassSpawner>("GrassSpawner", &GrassSpawner::ReadFields);
    r.Register<MapEmbienceController>("MapEmbienceController", &MapEmbienceController::ReadFields);
}

}  // namespace campfire
