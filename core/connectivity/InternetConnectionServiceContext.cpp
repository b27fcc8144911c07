#include "core/connectivity/InternetConnectionServiceContext.h"

#include "core/connectivity/NetworkService.h"
#include "core/connectivity/ServerTimeUpdatedSignal.h"

namespace campfire {

void InternetConnectionServiceContext::MapBindings() {
    // One of each per process, whichever scene loads the module first.
    if (!Has<ServerTimeUpdatedSignal>()) Bind<ServerTimeUpdatedSignal>().CrossContext().ToSingleton();
    if (!Has<NetworkService>()) Bind<NetworkService>().CrossContext().ToSingleton();
}

}  // namespace campfire
