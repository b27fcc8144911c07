#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/ParsedConfig.h"
#include "engine/di/TypeKey.h"
#include "ui/utils/ObjectExtensions.h"

namespace campfire {

// The configuration documents read at start-up, in the order the preload starts them. Each
// entry knows its record class by name; the subsystem that owns the record class registers it
// here (from its bindings, before the game starts), which gives the entry its parser:
//
//     configs.Catalogue().Register<MapDataDepositeJson>();
//     configs.Catalogue().Register<RefineryReceiptJson, CraftingReceiptJson>();
//
// An entry nobody registered is still requested by the preload, and validated as plain JSON,
// but nothing is cached for it.
class ConfigCatalogue {
public:
    // Parses a document's text on a worker thread. Sets `error` (and gives no data) when the
    // document cannot be read.
    using Parser = std::function<ParsedConfig(std::string_view text, std::string_view documentName, std::string& error)>;

    struct Entry {
        std::string recordClass;   // names the document
        std::string itemClass;     // the class of its records
        std::string documentName;  // without the index
        int index = 0;
        Parser parse;              // empty until registered

        // The document name with the index appended when above 0 ("MapDataDeposites_1").
        std::string Name() const { return ObjectExtensions::exGetCustomName(documentName, index); }
    };

    // The start-up documents, none registered yet.
    ConfigCatalogue();

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view recordClass) const;

    // TName names the document, TItem is the record class of its elements.
    template <class TName, class TItem = TName>
    bool Register() {
        return Register(engine::di::TypeName<TName>(), ObjectExtensions::exGetCustomName<TName>(),
                        engine::di::TypeName<TItem>(), &ParseList<TItem>);
    }
    // Gives the entry of `recordClass` its parser; false (logged) when no start-up document
    // has that record class.
    bool Register(std::string_view recordClass, Parser parser);

    // Reads the text as a list of R, the way LocalConfigsService reads it on demand.
    template <JsonRecord R>
    static ParsedConfig ParseList(std::string_view text, std::string_view documentName, std::string& error) {
        return ParsedConfig::Of(ConfigDocumentReader::Read<std::vector<R>>(text, documentName, error));
    }

private:
    bool Register(std::string_view recordClass, std::string_view documentName, std::string_view itemClass,
                  Parser parser);
    Entry* FindEntry(std::string_view recordClass);

    std::vector<Entry> _entries;
};

}  // namespace campfire
