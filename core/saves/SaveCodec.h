#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/saves/ASaveData.h"
#include "core/saves/SaveJson.h"
#include "engine/di/TypeKey.h"

namespace campfire {

// What the save cache needs to know of one record type without its type: its save name, how to
// make a fresh one, read one and write one. One constant table per type.
struct SaveCodec {
    std::string name;
    std::shared_ptr<ASaveData> (*create)();
    SaveJson::Result (*read)(std::string_view text, ASaveData& record, std::string* error);
    void (*write)(ASaveData& record, std::string& out);

    // The record's class name, without namespaces: it names the document and the cache entry.
    template <class T>
    static std::string NameOf() {
        return engine::di::TypeName<T>();
    }

    template <class T>
    static const SaveCodec& Of() {
        static_assert(std::is_base_of_v<ASaveData, T>, "save records derive from ASaveData");
        static_assert(std::is_default_constructible_v<T>, "save records need a constructor without arguments");
        static const SaveCodec codec{
            NameOf<T>(),
            []() -> std::shared_ptr<ASaveData> { return std::make_shared<T>(); },
            [](std::string_view text, ASaveData& record, std::string* error) {
                return SaveJson::Read(text, static_cast<T&>(record), error);
            },
            [](ASaveData& record, std::string& out) { SaveWriter::WriteRecord(out, static_cast<T&>(record)); },
        };
        return codec;
    }
};

}  // namespace campfire
