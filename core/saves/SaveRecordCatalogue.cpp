/*
 * Keeps the registered codecs in a vector in registration order, with a map from name to index
 * beside it. Registering a known name overwrites its entry in place and nothing here erases one,
 * so the stored indices stay valid. Codecs are held by address and must outlive the catalogue.
 */
#include "core/saves/SaveRecordCatalogue.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace campfire {

void SaveRecordCatalogue::Register(std::string name, const SaveCodec& codec, int preloadSlot) {
    if (auto it = _byName.find(name); it != _byName.end()) {
        Entry& entry = _entries[it->second];
        if (entry.codec != &codec)
            engine::log::Warning("SAVES :: " + name + " was registered twice with different record types; the later wins");
        entry.codec = &codec;
        entry.slot = preloadSlot;
        return;
    }
    if (preloadSlot != kAfterTheRest) {
        for (const Entry& other : _entries)
            if (other.slot == preloadSlot)
                engine::log::Error("SAVES :: " + other.name + " and " + name + " both take preload slot " +
                                   std::to_string(preloadSlot) + "; " + other.name + " is read first");
    }
    // The map takes its copy of the name and the index before the next line moves the name away
    // and grows the vector.
    _byName.emplace(name, _entries.size());
    _entries.push_back({std::move(name), &codec, preloadSlot});
}

const SaveCodec* SaveRecordCatalogue::Find(std::string_view name) const {
    const auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : _entries[it->second].codec;
}

std::vector<std::string> SaveRecordCatalogue::PreloadOrder() const {
    std::vector<const Entry*> sorted;
    sorted.reserve(_entries.size());
    for (const Entry& e : _entries) sorted.push_back(&e);
    // The sort must be stable: slots 20, 10, 20 come out as 10, then the two 20s as registered.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) { return a->slot < b->slot; });
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (const Entry* e : sorted) names.push_back(e->name);
    return names;
}

}  // namespace campfire
