#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/ParsedConfig.h"
#include "engine/di/TypeKey.h"
#include "base/utils/ObjectExtensions.h"

namespace campfire {

// The configuration documents read at start-up, in the order the preload starts them: each
// entry is a record class and a map index, nothing more. The record class itself names its
// document (`kCustomName`); the subsystem that owns it declares it once in its bindings
// (`b.ConfigRecord<MapDataDepositeJson>()`, `b.ConfigRecord<RefineryReceiptJson,
// CraftingReceiptJson>()`), which gives the entry its document name and its parser.
//
// An entry nobody registered yet is counted by the preload but has no document to read.
class ConfigCatalogue {
public:
    // Parses a document's text on a worker thread. Sets `error` (and gives no data) when the
    // document cannot be read.
    using Parser = std::function<ParsedConfig(std::string_view text, std::string_view documentName, std::string& error)>;

    struct Entry {
        std::string recordClass;   // the class that names the document
        int index = 0;             // the map of a per-map document, else 0
        std::string documentName;  // without the index; empty until registered
        std::string itemClass;     // the class of its records; empty until registered
        Parser parse;              // empty until registered

        bool Registered() const { return static_cast<bool>(parse); }
        // The document name with the index appended when above 0 ("MapDataDeposites_1"); empty
        // until registered.
        std::string Name() const {
            return documentName.empty() ? std::string() : ObjectExtensions::exGetCustomName(documentName, index);
        }
    };

    // The start-up documents, none registered yet.
    ConfigCatalogue();

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view recordClass) const;
    static bool IsPreloaded(std::string_view recordClass);

    // TName names the document, TItem is the record class of its elements.
    template <class TName, class TItem = TName>
    bool Register() {
        return Register(engine::di::TypeName<TName>(), ObjectExtensions::exGetCustomName<TName>(),
                        engine::di::TypeName<TItem>(), &ParseList<TItem>);
    }
    // Gives the entry of `recordClass` its document and parser; false (logged) when no start-up
    // document has that record class, or the record names no document.
    bool Register(std::string_view recordClass, std::string_view documentName, std::string_view itemClass,
                  Parser parser);

    // Reads the text as a list of R, the way LocalConfigsService reads it on demand.
    template <JsonRecord R>
    static ParsedConfig ParseList(std::string_view text, std::string_view documentName, std::string& error) {
        return ParsedConfig::Of(ConfigDocumentReader::Read<std::vector<R>>(text, documentName, error));
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace campfire
