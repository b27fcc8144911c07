#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/configs/AAssetConfig.h"

namespace engine {
class Assets;
}

namespace campfire {

class AssetConfigRegistry;

// Holds every asset configuration found under "Configs", read once when the service is made,
// in the order of the sorted file names. Documents that cannot be read, or name a class nobody
// registered, are left out with a log line.
class ConfigsServiceBase {
public:
    static constexpr std::string_view CONFIGS_FOLDER = "Configs";

    ConfigsServiceBase(const engine::Assets& assets, const AssetConfigRegistry& registry);
    virtual ~ConfigsServiceBase() = default;
    ConfigsServiceBase(const ConfigsServiceBase&) = delete;
    ConfigsServiceBase& operator=(const ConfigsServiceBase&) = delete;

    // The first configuration that is a T (or derives from it); null when there is none.
    template <class T>
    const T* Get() const {
        for (const auto& config : _availableConfigs)
            if (const auto* found = dynamic_cast<const T*>(config.get())) return found;
        return nullptr;
    }

    const std::vector<std::shared_ptr<const AAssetConfig>>& AvailableConfigs() const { return _availableConfigs; }

protected:
    std::vector<std::shared_ptr<const AAssetConfig>> _availableConfigs;
};

}  // namespace campfire
