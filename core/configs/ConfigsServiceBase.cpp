/*
 * Loads the asset configurations while the service is constructed. Each listed document is read
 * and parsed, its "class" field selects a factory from the registry, and the factory builds the
 * object. A document that fails a step gives null and is skipped, so the others still load and the
 * list holds no null.
 */
#include "core/configs/ConfigsServiceBase.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/configs/AssetConfigRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace campfire {

namespace {
std::shared_ptr<const AAssetConfig> ReadAssetConfig(const engine::Assets& assets, const AssetConfigRegistry& registry,
                                                    const std::string& name) {
    const std::string path = std::string(ConfigsServiceBase::CONFIGS_FOLDER) + "/" + name + ".json";
    const auto text = assets.ReadText(path);
    if (!text) {
        engine::log::Error("CONFIGS :: asset configuration \"" + path + "\" cannot be opened");
        return nullptr;
    }
    nlohmann::json document;
    std::string error;
    if (!engine::BoundedJsonParser::Parse(*text, document, error)) {
        engine::log::Error("CONFIGS :: asset configuration \"" + path + "\" cannot be read: " + error);
        return nullptr;
    }
    // find() is called only on an object. For any other value `cls` is end(), and the test below
    // stops before dereferencing it.
    const auto cls = document.is_object() ? document.find("class") : document.end();
    if (!document.is_object() || cls == document.end() || !cls->is_string()) {
        engine::log::Error("CONFIGS :: asset configuration \"" + path + "\" is not an object with a \"class\" name");
        return nullptr;
    }
    const auto& className = cls->get_ref<const std::string&>();
    const auto* factory = registry.Find(className);
    if (!factory) {
        engine::log::Warning("CONFIGS :: asset configuration \"" + path + "\" has the unknown class \"" + className + "\"");
        return nullptr;
    }
    auto config = (*factory)(document, name);
    // Set after the factory has read the fields, so it overrides a Name set there. For
    // "Configs/Audio.json" it is "Audio".
    if (config) config->Name = name;
    return config;
}
}  // namespace

// The listing order matters: when several configurations match, Get<T>() returns the earliest. The
// registry is used only here and is not kept.
ConfigsServiceBase::ConfigsServiceBase(const engine::Assets& assets, const AssetConfigRegistry& registry) {
    for (const auto& name : assets.ListDocuments(CONFIGS_FOLDER))
        if (auto config = ReadAssetConfig(assets, registry, name)) _availableConfigs.push_back(std::move(config));
}

}  // namespace campfire
