#include "core/saves/SaveDocument.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace campfire {

SaveDocument::SaveDocument() = default;
SaveDocument::~SaveDocument() = default;

bool SaveDocument::Parse(std::string_view text, std::string* error) {
    try {
        auto parsed = std::make_unique<nlohmann::ordered_json>(
            nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
        _root = std::move(parsed);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown error";
    }
    _root.reset();
    return false;
}

SaveReader SaveDocument::Root(SaveReadIssues* issues) const { return SaveReader(_root.get(), issues); }

}  // namespace campfire
