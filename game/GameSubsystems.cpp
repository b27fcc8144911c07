#include "game/GameSubsystems.h"

#include "core/CoreBindings.h"
#include "crafting/CraftingBindings.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/WorldComponents.h"
#include "game/LinkPickaxeToCampfireCommand.h"
#include "game/SurvivorStatSources.h"
#include "pickaxe/PickaxeBindings.h"
#include "progression/ProgressionBindings.h"
#include "shop/ShopBindings.h"
#include "survivors/SurvivorsBindings.h"
#include "ui/UiBindings.h"
#include "units/UnitsBindings.h"
#include "world/WorldBindings.h"

namespace campfire {

namespace {

// The engine's own scene types that the island's templates name.
void RegisterEngineComponents(engine::ComponentRegistry& components) {
    engine::render::WorldComponents::Register(components);
    engine::physics::PhysicsComponents::Register(components);
    engine::nav::NavComponents::Register(components);
}

}  // namespace

// One entry per subsystem, lowest first; binding order is the order models, signals and
// commands come to exist in the game context.
void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components) {
    BindCore(bindings, components);
    BindPickaxeToCampfireLink(bindings);
    BindUi(bindings, components);
    RegisterEngineComponents(components);
    BindWorld(bindings, components);
    BindUnits(bindings, components);
    BindSurvivors(bindings, components);
    BindCrafting(bindings, components);
    BindProgression(bindings, components);
    BindPickaxe(bindings, components);
    BindShop(bindings, components);
    BindSurvivorStatSources(bindings);
}

}  // namespace campfire
