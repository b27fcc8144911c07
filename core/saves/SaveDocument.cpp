#include "core/saves/SaveDocument.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "core/saves/SaveDocumentName.h"
#include "core/saves/SaveTreeBuilder.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace campfire {

SaveDocument::SaveDocument() = default;
SaveDocument::~SaveDocument() = default;

bool SaveDocument::Parse(std::string_view text, std::string* error) {
    auto parsed = std::make_unique<nlohmann::ordered_json>();
    SaveTreeBuilder builder(*parsed, SaveTreeBuilder::kMaxArrayEntries, engine::BoundedJsonParser::kMaxDepth);
    bool read = false;
    std::string why;
    try {
        read = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder, nlohmann::ordered_json::input_format_t::json,
                                                 /*strict=*/true, /*ignore_comments=*/true);
        why = builder.Error();
    } catch (const std::exception& e) {
        read = false;
        why = e.what();
    }
    if (!read) {
        if (error) *error = why.empty() ? "the document is not JSON" : std::move(why);
        _root.reset();
        return false;
    }
    if (!builder.Cuts().empty()) {
        std::string cuts;
        for (const auto& cut : builder.Cuts())
            cuts += (cuts.empty() ? "\"" : ", \"") + cut.member + "\" (" + std::to_string(cut.entries) + " entries)";
        engine::log::Warning("SAVES :: " + SaveDocumentName::Current() + " holds arrays longer than any game writes: " + cuts +
                             "; the first " + std::to_string(SaveTreeBuilder::kMaxArrayEntries) +
                             " of each are read and the rest left out");
    }
    _root = std::move(parsed);
    return true;
}

SaveReader SaveDocument::Root(SaveReadIssues* issues) const { return SaveReader(_root.get(), issues); }

}  // namespace campfire
