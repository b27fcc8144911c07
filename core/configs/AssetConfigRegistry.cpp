/*
 * Maps the class name found in a document to the factory that builds that configuration.
 * Standard() fills a registry and Find() looks names up in it.
 */
#include "core/configs/AssetConfigRegistry.h"

#include "core/audio/AudioConfig.h"
#include "core/configs/GlobalConfig.h"

namespace campfire {

AssetConfigRegistry AssetConfigRegistry::Standard() {
    AssetConfigRegistry registry;
    registry.Register<GlobalConfig>();
    registry.Register<AudioConfig>();
    return registry;
}

void AssetConfigRegistry::Register(std::string className, Factory factory) {
    // Registering a name again replaces its earlier factory.
    _factories[std::move(className)] = std::move(factory);
}

const AssetConfigRegistry::Factory* AssetConfigRegistry::Find(std::string_view className) const {
    const auto it = _factories.find(className);
    return it == _factories.end() ? nullptr : &it->second;
}

}  // namespace campfire
