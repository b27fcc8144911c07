#pragma once

#include <concepts>
#include <memory>

#include "core/configs/AAssetConfig.h"
#include "core/configs/ConfigsServiceBase.h"
#include "engine/log/Log.h"
#include "ui/components/TypeName.h"

namespace campfire {

// A data asset with one instance: Get searches the loaded asset configurations every call, and
// the first one of the asked type becomes the instance. When the search finds none, the one
// found before is kept while its documents are still loaded; when there never was one, the
// miss is logged as an error and the answer is null (the caller goes on without it).
template <class T>
class ASingletonObject : public AAssetConfig {
public:
    template <class C = T>
        requires std::derived_from<C, T>
    static const C* Get(const ConfigsServiceBase& loaded) {
        for (const auto& config : loaded.AvailableConfigs())
            if (const auto* found = dynamic_cast<const C*>(config.get())) {
                _instance = config;
                return found;
            }
        if (const auto kept = _instance.lock())
            if (const auto* found = dynamic_cast<const C*>(kept.get())) return found;
        engine::log::Error("Cant find instance of " + TypeName::Of<T>());
        return nullptr;
    }

protected:
    // Not owned: the loaded configurations own their documents.
    static inline std::weak_ptr<const AAssetConfig> _instance;
};

}  // namespace campfire
