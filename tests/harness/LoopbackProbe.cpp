/*
 * Swaps a game's connectivity service and model for subclasses that differ from their bases only
 * in constructor arguments, so the base classes' own checking logic still runs.
 */
#include "tests/harness/LoopbackProbe.h"

#include "core/contexts/GameBindings.h"
#include "core/services/GameUpdateProviderService.h"
#include "engine/di/Injector.h"

namespace campfire::testing {

namespace {

NetworkService::Options LoopbackOptions() {
    NetworkService::Options o;
    o.publicDnsServer = "no-such-address";  // the ping fails at once, so the page decides
    // Read while the service is being constructed, so a test must set the page before then.
    o.publicRequestPage = LoopbackProbe::Page();
    o.requestTimeoutSeconds = 0.5;
    return o;
}

}  // namespace

std::string& LoopbackProbe::Page() {
    // One string for the whole process: a page set by one test stays for later games until set
    // back.
    static std::string page = kClosedPage;
    return page;
}

void LoopbackProbe::Bind(GameBindings& b) {
    b.Model<NetworkService, LoopbackNetworkService>();
    b.Model<NetworkModel, LoopbackNetworkModel>();
}

LoopbackNetworkService::LoopbackNetworkService(engine::di::Injector& injector)
    : NetworkService(injector.Get<GameUpdateProviderService>(), LoopbackOptions()) {}

LoopbackNetworkModel::LoopbackNetworkModel(engine::di::Injector& injector)
    : NetworkModel(injector.Get<NetworkService>(), injector.Get<GameUpdateProviderService>(), [] { return true; }) {}

}  // namespace campfire::testing
