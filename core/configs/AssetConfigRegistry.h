#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "core/configs/AAssetConfig.h"
#include "engine/di/TypeKey.h"
#include "base/json/JsonFieldReader.h"

namespace campfire {

template <class T>
concept AssetConfigClass = std::derived_from<T, AAssetConfig> && JsonRecord<T> && std::default_initializable<T>;

// Which asset-configuration class a "class" name in a document stands for, and how to read it.
class AssetConfigRegistry {
public:
    using Factory = std::function<std::shared_ptr<AAssetConfig>(const nlohmann::json& document, std::string_view path)>;

    // Every asset-configuration class of the game; add a class with one Register line there.
    static AssetConfigRegistry Standard();

    // Under the class's own name unless another is given.
    template <AssetConfigClass T>
    void Register(std::string className = engine::di::TypeName<T>()) {
        Register(std::move(className), [](const nlohmann::json& document, std::string_view path) {
            auto config = std::make_shared<T>();
            JsonFieldReader reader(document, std::string(path));
            config->ReadFields(reader);
            return std::shared_ptr<AAssetConfig>(std::move(config));
        });
    }
    void Register(std::string className, Factory factory);

    const Factory* Find(std::string_view className) const;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Factory, NameHash, std::equal_to<>> _factories;
};

}  // namespace campfire
