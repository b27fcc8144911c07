#include "core/connectivity/ConnectivityBindings.h"

#include "core/connectivity/ConnectivityConfig.h"
#include "core/connectivity/NetworkModel.h"
#include "core/connectivity/InternetConnectionServiceRootContext.h"
#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"

namespace campfire {

void BindConnectivity(GameBindings& b) {
    b.AssetConfig<ConnectivityConfig>();
    // NetworkService and ServerTimeUpdatedSignal come with the module's own context.
    b.Model<NetworkModel>();  // 31 of the game context's models
}

void RegisterConnectivityComponents(engine::ComponentRegistry& registry) {
    registry.Register<InternetConnectionServiceRootContext>("InternetConnectionServiceRootContext");
}

}  // namespace campfire
