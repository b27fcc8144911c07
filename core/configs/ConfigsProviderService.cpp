#include "core/configs/ConfigsProviderService.h"

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/GlobalConfig.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"

namespace campfire {

ConfigsProviderService::ConfigsProviderService(engine::di::Injector& injector)
    : ConfigsProviderService(injector.Get<engine::Runtime>().GetAssets(), AssetConfigRegistry::Standard()) {}

ConfigsProviderService::ConfigsProviderService(const engine::Assets& assets, const AssetConfigRegistry& registry)
    : ConfigsServiceBase(assets, registry) {}

const GlobalConfig* ConfigsProviderService::GetGlobalConfig() const { return Get<GlobalConfig>(); }

}  // namespace campfire
