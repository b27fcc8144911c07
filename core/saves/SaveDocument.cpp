/*
 * Parsing shortens overlong arrays in the text where possible, then feeds the text to a builder
 * that fills a new tree. The tree becomes the root only after the whole parse succeeded, and a
 * failure leaves no root at all. Entries dropped by either step do not fail the parse; they are
 * named in one warning.
 */
#include "core/saves/SaveDocument.h"

#include <exception>
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>

#include "core/saves/SaveArrayTrim.h"
#include "core/saves/SaveDocumentName.h"
#include "core/saves/SaveTreeBuilder.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace campfire {

// Defined here, where the full JSON type is known; the header only forward-declares it, and the
// unique_ptr needs the complete type to delete it.
SaveDocument::SaveDocument() = default;
SaveDocument::~SaveDocument() = default;

bool SaveDocument::Parse(std::string_view text, std::string* error) {
    auto parsed = std::make_unique<nlohmann::ordered_json>();
    SaveTreeBuilder builder(*parsed, SaveTreeBuilder::kMaxArrayEntries, engine::BoundedJsonParser::kMaxDepth);
    bool read = false;
    std::string why;
    // Declared outside the try block because its cuts are read after the parse; its text must also
    // outlive the view that the parser reads from.
    std::optional<SaveArrayTrim::Result> trimmed;
    try {
        trimmed = SaveArrayTrim::Trim(text, SaveTreeBuilder::kMaxArrayEntries, engine::BoundedJsonParser::kMaxDepth);
        const std::string_view source = trimmed ? std::string_view(trimmed->text) : text;
        read = nlohmann::ordered_json::sax_parse(source.begin(), source.end(), &builder,
                                                 nlohmann::ordered_json::input_format_t::json,
                                                 /*strict=*/true, /*ignore_comments=*/true);
        why = builder.Error();
    } catch (const std::exception& e) {
        read = false;
        why = e.what();
    }
    if (!read) {
        // The builder may fail without a message, so a general one stands in for it.
        if (error) *error = why.empty() ? "the document is not JSON" : std::move(why);
        _root.reset();
        return false;
    }
    // Arrays shortened in the text no longer show the builder their full length, so their cuts
    // have to come from the trim.
    std::vector<SaveTreeBuilder::Cut> all = trimmed ? std::move(trimmed->cuts) : std::vector<SaveTreeBuilder::Cut>();
    all.insert(all.end(), builder.Cuts().begin(), builder.Cuts().end());
    if (!all.empty()) {
        std::string cuts;
        for (const auto& cut : all)
            cuts += (cuts.empty() ? "\"" : ", \"") + cut.member + "\" (" + std::to_string(cut.entries) + " entries)";
        engine::log::Warning("SAVES :: " + SaveDocumentName::Current() + " holds arrays longer than any game writes: " + cuts +
                             "; the first " + std::to_string(SaveTreeBuilder::kMaxArrayEntries) +
                             " of each are read and the rest left out");
    }
    _root = std::move(parsed);
    return true;
}

// The reader borrows the tree: it must not be used after another Parse or after the document is
// gone.
SaveReader SaveDocument::Root(SaveReadIssues* issues) const { return SaveReader(_root.get(), issues); }

}  // namespace campfire
