/*
 * Binds the configuration and pool services across contexts.
 */
#include "core/contexts/MainContext.h"

#include "core/configs/ConfigsProviderService.h"
#include "core/pools/IPoolService.h"
#include "core/pools/PoolService.h"

namespace campfire {

void MainContext::MapBindings() {
    // Services
    Bind<ConfigsProviderService>().CrossContext().ToSingleton();
    // Callers ask for the interface; PoolService sits behind it on a scene object of its own.
    Bind<IPoolService>().CrossContext().ToNewSceneObject<PoolService>();
}

}  // namespace campfire
