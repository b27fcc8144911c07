#include "core/saves/SaveRecordCatalogue.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace campfire {

bool SaveRecordCatalogue::IsPreloaded(std::string_view name) {
    return std::find(kPreloadOrder.begin(), kPreloadOrder.end(), name) != kPreloadOrder.end();
}

void SaveRecordCatalogue::Register(std::string name, const SaveCodec& codec) {
    auto [it, added] = _codecs.try_emplace(std::move(name), &codec);
    if (!added && it->second != &codec) {
        engine::log::Warning("SAVES :: " + it->first + " was registered twice with different record types; the later wins");
        it->second = &codec;
    }
}

const SaveCodec* SaveRecordCatalogue::Find(std::string_view name) const {
    const auto it = _codecs.find(std::string(name));
    return it == _codecs.end() ? nullptr : it->second;
}

std::vector<std::string> SaveRecordCatalogue::Names() const {
    std::vector<std::string> names;
    names.reserve(_codecs.size());
    for (const auto& [name, codec] : _codecs) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace campfire
