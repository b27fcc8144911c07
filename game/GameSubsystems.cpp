#include "game/GameSubsystems.h"

#include "core/CoreBindings.h"
#include "shop/rewarded/RewardedComponents.h"
#include "ui/windows/WindowsBindings.h"
#include "world/WorldBindings.h"

namespace campfire {

void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components) {
    BindCore(bindings);
    RegisterCoreComponents(components);
    BindWindows(bindings);
    RegisterWindowsComponents(components);
    BindWorld(bindings);
    RegisterWorldComponents(components);

    RegisterRewardedComponents(components);
}

}  // namespace campfire
