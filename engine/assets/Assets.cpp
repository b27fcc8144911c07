#include "engine/assets/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/BoundedJsonParser.h"
#include "engine/log/Log.h"

namespace engine {

Assets::Assets(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

std::filesystem::path Assets::Resolve(std::string_view relativePath) const {
    // Content names come from our own documents; still, never leave the content folder.
    std::filesystem::path rel(relativePath);
    for (const auto& part : rel)
        if (part == "..") return {};
    if (rel.is_absolute()) return {};
    if (!_overlay.empty()) {
        std::error_code ec;
        if (auto over = _overlay / rel; std::filesystem::is_regular_file(over, ec)) return over;
    }
    return _root / rel;
}

std::optional<std::string> Assets::ReadText(std::string_view relativePath) const {
    const auto path = Resolve(relativePath);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // Tolerate a UTF-8 byte-order mark from editors.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

bool Assets::Exists(std::string_view relativePath) const {
    const auto path = Resolve(relativePath);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::vector<std::string> Assets::ListDocuments(std::string_view folder) const {
    std::vector<std::string> names;
    const auto dir = Resolve(folder);
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// Why the document's objects (children included, nested templates apart) may not be made.
std::string RefusalOf(const ComponentRegistry& registry, const nlohmann::json& node) {
    if (!node.is_object()) return {};
    if (auto cs = node.find("components"); cs != node.end() && cs->is_array()) {
        for (const auto& c : *cs) {
            auto type = c.is_object() ? c.find("type") : c.end();
            if (!c.is_object() || type == c.end() || !type->is_string()) continue;
            if (std::string why = registry.CheckFields(type->get<std::string>(), c); !why.empty()) {
                const std::string name = node.value("name", std::string("Object"));
                return name + ": " + why;
            }
        }
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const auto& child : *ch)
            if (std::string why = RefusalOf(registry, child); !why.empty()) return why;
    return {};
}

}  // namespace

std::shared_ptr<const Template> Assets::LoadTemplate(std::string_view folder, std::string_view name) {
    const std::string key = std::string(folder) + "/" + std::string(name);
    {
        std::lock_guard lock(_mutex);
        if (auto it = _templates.find(key); it != _templates.end()) return it->second;
    }
    const auto text = ReadText(key + ".json");
    if (!text) {
        log::Error("ASSETS :: template \"" + key + "\" was not found");
        return nullptr;
    }
    nlohmann::json doc;
    std::string error;
    if (!BoundedJsonParser::Parse(*text, doc, error) || !doc.is_object()) {
        log::Error("ASSETS :: template \"" + key + "\" is not a readable JSON object");
        return nullptr;
    }
    if (_checks && _checks->HasTemplateChecks()) {
        if (std::string why = RefusalOf(*_checks, doc); !why.empty()) {
            log::Error("ASSETS :: template \"" + key + "\" is refused: " + why);
            std::lock_guard lock(_mutex);
            _templates[key] = nullptr;
            return nullptr;
        }
    }
    auto tmpl = std::make_shared<const Template>(std::string(name), std::make_shared<const nlohmann::json>(std::move(doc)));
    std::lock_guard lock(_mutex);
    _templates[key] = tmpl;
    return tmpl;
}

}  // namespace engine
