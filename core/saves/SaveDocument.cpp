#include "core/saves/SaveDocument.h"

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJsonParser.h"

namespace campfire {

SaveDocument::SaveDocument() = default;
SaveDocument::~SaveDocument() = default;

bool SaveDocument::Parse(std::string_view text, std::string* error) {
    auto parsed = std::make_unique<nlohmann::ordered_json>();
    std::string why;
    if (!engine::BoundedJsonParser::Parse(text, *parsed, why, /*ignoreComments=*/true)) {
        if (error) *error = std::move(why);
        _root.reset();
        return false;
    }
    _root = std::move(parsed);
    return true;
}

SaveReader SaveDocument::Root(SaveReadIssues* issues) const { return SaveReader(_root.get(), issues); }

}  // namespace campfire
