#include "game/GameSubsystems.h"

#include "core/CoreBindings.h"
#include "engine/render/WorldComponents.h"
#include "shop/rewarded/RewardedComponents.h"

namespace campfire {

void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components) {
    BindCore(bindings);
    RegisterCoreComponents(components);
    engine::render::WorldComponents::Register(components);

    RegisterRewardedComponents(components);
}

}  // namespace campfire
