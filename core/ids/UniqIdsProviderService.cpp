/*
 * Builds two names for the device by putting different prefixes before one identifier, obtained
 * with the data folder. The first call for either name fetches it and later calls reuse it, so
 * both names end alike.
 */
#include "core/ids/UniqIdsProviderService.h"

#include <utility>

#include "engine/di/Injector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"

namespace campfire {

namespace {
std::filesystem::path DataRootFrom(engine::di::Injector& injector) {
    // None in a bare runtime: the default folder.
    if (auto* folder = injector.TryGet<engine::platform::DataFolder>()) return folder->Root();
    return engine::platform::DataFolder::DefaultRoot();
}
}  // namespace

UniqIdsProviderService::UniqIdsProviderService(engine::di::Injector& injector)
    : UniqIdsProviderService(DataRootFrom(injector)) {}

UniqIdsProviderService::UniqIdsProviderService(std::filesystem::path dataRoot) : _dataRoot(std::move(dataRoot)) {}

// An empty _deviceId means not fetched yet. The reference returned is to the member, so it must
// not outlive the service.
const std::string& UniqIdsProviderService::DeviceId() const {
    if (_deviceId.empty()) _deviceId = engine::platform::DeviceId::Get(_dataRoot);
    return _deviceId;
}

std::string UniqIdsProviderService::UnicUserID() const { return "user_" + DeviceId(); }
std::string UniqIdsProviderService::UnicServerID() const { return "server_" + DeviceId(); }

}  // namespace campfire
