#include "core/connectivity/ConnectivityBindings.h"

#include "core/connectivity/ConnectivityConfig.h"
#include "core/connectivity/NetworkModel.h"
#include "core/connectivity/NetworkService.h"
#include "core/contexts/GameBindings.h"

namespace campfire {

void BindConnectivity(GameBindings& b) {
    b.AssetConfig<ConnectivityConfig>();
    b.Model<NetworkService>();
    b.Model<NetworkModel>();  // 31 of the game context's models
}

}  // namespace campfire
