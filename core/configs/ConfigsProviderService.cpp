#include "core/configs/ConfigsProviderService.h"

#include "core/configs/AssetConfigRegistry.h"
#include "core/configs/GlobalConfig.h"
#include "core/contexts/GameBindings.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"

namespace campfire {

namespace {
// The standard classes and those the subsystems declared.
AssetConfigRegistry RegistryFor(engine::di::Injector& injector) {
    auto registry = AssetConfigRegistry::Standard();
    // None outside a game (tools, rigs): the standard configurations only.
    // Core alone (its own tests, the loader) has no subsystems and so none of their configurations.
    if (auto* bindings = injector.TryGet<GameBindings>()) bindings->ApplyAssetConfigs(registry);
    return registry;
}
}  // namespace

ConfigsProviderService::ConfigsProviderService(engine::di::Injector& injector)
    : ConfigsProviderService(injector.Get<engine::Runtime>().GetAssets(), RegistryFor(injector)) {}

ConfigsProviderService::ConfigsProviderService(const engine::Assets& assets, const AssetConfigRegistry& registry)
    : ConfigsServiceBase(assets, registry) {}

const GlobalConfig* ConfigsProviderService::GetGlobalConfig() const { return Get<GlobalConfig>(); }

}  // namespace campfire
