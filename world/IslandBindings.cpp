#include "world/IslandBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "world/interactions/InteractionPoints.h"
#include "world/interactions/RemoteInteractionPoints.h"

namespace campfire {

void BindIsland(GameBindings&) {}

void RegisterIslandComponents(engine::ComponentRegistry& r) {
    r.Register<InteractionPoints>("InteractionPoints", &InteractionPoints::ReadFields);
    r.Register<RemoteInteractionPoints>("RemoteInteractionPoints", &RemoteInteractionPoints::ReadFields);
}

}  // namespace campfire
