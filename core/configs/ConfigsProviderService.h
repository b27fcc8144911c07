#pragma once

#include "core/configs/ConfigsServiceBase.h"

namespace engine {
class Assets;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class AssetConfigRegistry;
class GlobalConfig;

// Serves the asset configurations: Get<CameraConfig>() and friends, searched on every call.
class ConfigsProviderService : public ConfigsServiceBase {
public:
    // Reads the content folder of the running game with the standard registry.
    explicit ConfigsProviderService(engine::di::Injector& injector);
    ConfigsProviderService(const engine::Assets& assets, const AssetConfigRegistry& registry);

    const GlobalConfig* GetGlobalConfig() const;
};

}  // namespace campfire
