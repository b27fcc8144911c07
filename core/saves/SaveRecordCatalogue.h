#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/saves/SaveCodec.h"

namespace campfire {

// The save records that subsystems have registered, and the order the start-up preload reads
// their documents in. Bound as a cross-context singleton by LocalSaveManagerContext; a
// subsystem declares its record once, in its bindings (`b.SaveRecord<StorageModelSave>(20)`),
// with the slot its document takes in the preload; the record's class name is its document
// name. Some names keep the spelling of documents already on players' phones
// ("MapEnemiesModellSave"): do not correct them.
class SaveRecordCatalogue {
public:
    // The slot of a record declared without one: after every numbered slot, in declaration order.
    static constexpr int kAfterTheRest = std::numeric_limits<int>::max();

    template <class T>
    void Register(int preloadSlot = kAfterTheRest) {
        Register(SaveCodec::Of<T>(), preloadSlot);
    }
    // The type under another name (tests; records shared by two documents).
    template <class T>
    void Register(std::string name, int preloadSlot = kAfterTheRest) {
        Register(std::move(name), SaveCodec::Of<T>(), preloadSlot);
    }
    void Register(const SaveCodec& codec, int preloadSlot = kAfterTheRest) { Register(codec.name, codec, preloadSlot); }
    // A second registration of a name replaces the first (said in the log when the type differs);
    // two names asking for one numbered slot is a wiring fault, logged as an error.
    void Register(std::string name, const SaveCodec& codec, int preloadSlot = kAfterTheRest);

    // The codec registered for the name, or null.
    const SaveCodec* Find(std::string_view name) const;
    // Every registered name, by slot and then by registration.
    std::vector<std::string> PreloadOrder() const;
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::string name;
        const SaveCodec* codec = nullptr;
        int slot = kAfterTheRest;
    };
    std::vector<Entry> _entries;  // in registration order
    std::unordered_map<std::string, std::size_t> _byName;
};

}  // namespace campfire
