#include "game/GameSubsystems.h"

#include "core/CoreBindings.h"
#include "shop/rewarded/RewardedComponents.h"
#include "ui/windows/WindowsBindings.h"

namespace campfire {

void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components) {
    BindCore(bindings);
    RegisterCoreComponents(components);
    BindWindows(bindings);
    RegisterWindowsComponents(components);

    RegisterRewardedComponents(components);
}

}  // namespace campfire
