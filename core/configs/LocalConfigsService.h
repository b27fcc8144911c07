#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/configs/ConfigCatalogue.h"
#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/ConfigFileRequest.h"
#include "core/configs/ParsedConfig.h"
#include "base/utils/ObjectExtensions.h"

namespace engine {
class Assets;
namespace di {
class Injector;
}
namespace platform {
class ThreadPool;
}
}  // namespace engine

namespace campfire {

// The configuration documents under "Json": found by name, parsed on first use (or by the
// start-up preload) and cached by name for the whole process. Main thread only.
//
// A record class R names its document with `kCustomName` and reads its fields in
// `ReadFields(JsonFieldReader&)` (see ConfigDocumentReader). Documents that are missing or
// broken give null lists; callers treat null as "no records".
class LocalConfigsService {
public:
    static constexpr std::string_view JSON_CONFIGS = "Json";

    explicit LocalConfigsService(engine::di::Injector& injector);
    LocalConfigsService(const engine::Assets& assets, engine::platform::ThreadPool& workers);

    // The cached object for `name` when it is a T; otherwise reads and parses the document now
    // and stores it under `name`, replacing an entry of another type. Null (nothing cached)
    // when the document is missing (logged as a warning) or unreadable (logged as an error).
    template <ConfigDocument T>
    std::shared_ptr<const T> GetData(std::string_view name) {
        if (auto cached = FindCached(name).As<T>()) return cached;
        const auto text = ReadText(name);
        if (!text) return nullptr;
        std::string error;
        auto parsed = ConfigDocumentReader::Read<T>(*text, name, error);
        if (!parsed) {
            LogUnreadable(name, error);
            return nullptr;
        }
        Replace(name, ParsedConfig::Of<T>(parsed));
        return parsed;
    }

    template <JsonRecord T>
    std::shared_ptr<const std::vector<T>> GetDataList(std::string_view name) {
        return GetData<std::vector<T>>(name);
    }

    // The records of TName's document (with the index appended when above 0), read as TItem
    // (TName itself, or the shared base its records are read as).
    template <class TName, JsonRecord TItem = TName>
    std::shared_ptr<const std::vector<TItem>> GetConfigList(int index = 0) {
        return GetDataList<TItem>(ObjectExtensions::exGetCustomName<TName>(index));
    }

    // The first record of that list. A document with no records, and also a missing or broken
    // document, gives a default-constructed record: callers expect one.
    template <class TName, JsonRecord TItem = TName>
    TItem GetConfigFirstItem(int index = 0) {
        const auto list = GetConfigList<TName, TItem>(index);
        return list && !list->empty() ? list->front() : TItem{};
    }

    // Stores `data` under `name` only when nothing is cached under that name yet; the first
    // entry wins. Null data is ignored.
    void PutToCache(std::string_view name, ParsedConfig data);
    template <class T>
    void PutToCache(std::string_view name, std::shared_ptr<const T> data) {
        if (data) PutToCache(name, ParsedConfig::Of<T>(std::move(data)));
    }

    bool IsCached(std::string_view name) const;

    // Starts reading the document's text on a worker thread without waiting.
    std::shared_ptr<ConfigFileRequest> RequestFile(std::string_view name);

    // "Json/<name>.json".
    static std::string ResourcePath(std::string_view name);

    // The documents the start-up preload reads, and their parsers.
    ConfigCatalogue& Catalogue() { return _catalogue; }
    engine::platform::ThreadPool& Workers() const { return _workers; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    ParsedConfig FindCached(std::string_view name) const;
    void Replace(std::string_view name, ParsedConfig data);
    std::optional<std::string> ReadText(std::string_view name) const;
    static void LogUnreadable(std::string_view name, std::string_view error);

    const engine::Assets& _assets;
    engine::platform::ThreadPool& _workers;
    ConfigCatalogue _catalogue;
    std::unordered_map<std::string, ParsedConfig, NameHash, std::equal_to<>> _cachedData;
};

}  // namespace campfire
