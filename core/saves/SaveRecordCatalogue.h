#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/saves/SaveCodec.h"

namespace campfire {

// The save records the start-up preload reads, in its fixed order, and the record types that
// subsystems have registered for those names. Bound as a cross-context singleton by
// LocalSaveManagerContext; a subsystem registers its record when it binds its model:
//   injector.Get<SaveRecordCatalogue>().Register<StorageModelSave>();
// A name nobody registered is still read by the preload but not parsed or cached.
class SaveRecordCatalogue {
public:
    static constexpr std::size_t kRecordCount = 26;
    static const std::array<std::string_view, kRecordCount>& PreloadOrder();

    template <class T>
    void Register() {
        Register(SaveCodec::Of<T>());
    }
    // The type under another name (tests; records shared by two documents).
    template <class T>
    void Register(std::string name) {
        Register(std::move(name), SaveCodec::Of<T>());
    }
    void Register(const SaveCodec& codec) { Register(codec.name, codec); }
    void Register(std::string name, const SaveCodec& codec);

    // The codec registered for the name, or null.
    const SaveCodec* Find(std::string_view name) const;

private:
    std::unordered_map<std::string, const SaveCodec*> _codecs;
};

}  // namespace campfire
