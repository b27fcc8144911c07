/*
 * Backs the GetData() template: FindCached() checks the cache, ReadText() loads the text on a
 * miss, and Replace() stores the parsed result. PutToCache() also adds entries, but leaves an
 * existing one alone. RequestFile() only starts a background read and does not touch the cache.
 */
#include "core/configs/LocalConfigsService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

LocalConfigsService::LocalConfigsService(engine::di::Injector& injector)
    : LocalConfigsService(injector.Get<engine::Runtime>().GetAssets(), injector.Get<engine::Runtime>().Workers()) {}

LocalConfigsService::LocalConfigsService(const engine::Assets& assets, engine::platform::ThreadPool& workers)
    : _assets(assets), _workers(workers) {}

// The name must already carry any map index: "MapDataDeposites_1" gives
// "Json/MapDataDeposites_1.json".
std::string LocalConfigsService::ResourcePath(std::string_view name) {
    std::string path(JSON_CONFIGS);
    path += '/';
    path += name;
    path += ".json";
    return path;
}

// A miss gives an empty ParsedConfig, whose As<T>() is null. A hit is returned by value and shares
// ownership, so it survives a later Replace().
ParsedConfig LocalConfigsService::FindCached(std::string_view name) const {
    const auto it = _cachedData.find(name);
    return it == _cachedData.end() ? ParsedConfig{} : it->second;
}

// Compares names only, so it is true even when the entry holds another type than the caller wants.
bool LocalConfigsService::IsCached(std::string_view name) const { return _cachedData.find(name) != _cachedData.end(); }

void LocalConfigsService::Replace(std::string_view name, ParsedConfig data) {
    if (auto it = _cachedData.find(name); it != _cachedData.end())
        it->second = std::move(data);
    else
        _cachedData.emplace(std::string(name), std::move(data));
}

void LocalConfigsService::PutToCache(std::string_view name, ParsedConfig data) {
    // A result that arrives after GetData() has cached the same name is dropped, so later callers
    // get the object already handed out.
    if (!data || IsCached(name)) return;
    _cachedData.emplace(std::string(name), std::move(data));
}

std::optional<std::string> LocalConfigsService::ReadText(std::string_view name) const {
    const std::string path = ResourcePath(name);
    auto text = _assets.ReadText(path);
    if (!text) engine::log::Warning("CONFIGS :: document \"" + path + "\" was not found");
    return text;
}

void LocalConfigsService::LogUnreadable(std::string_view name, std::string_view error) {
    engine::log::Error("CONFIGS :: document \"" + ResourcePath(name) + "\" cannot be read: " + std::string(error));
}

std::shared_ptr<ConfigFileRequest> LocalConfigsService::RequestFile(std::string_view name) {
    return ConfigFileRequest::Start(_assets, _workers, ResourcePath(name));
}

}  // namespace campfire
