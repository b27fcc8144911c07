#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Template.h"

namespace engine {

class ComponentRegistry;
namespace platform {
class ThreadPool;
}

// A JSON document of the content: `found` false when it is missing; `json` null (and `error`
// saying why) when it is not one readable JSON value.
struct JsonDocument {
    bool found = false;
    std::shared_ptr<nlohmann::json> json;
    std::string error;
};

// The shipped resource folders under the content root ("Json", "Configs", "Windows",
// "SystemPrefabs", "Scenes", "BehaviourTrees", "Sounds", "Fonts").
class Assets {
public:
    explicit Assets(std::filesystem::path contentRoot);

    const std::filesystem::path& Root() const { return _root; }
    // A document under `overlay` takes the place of the content root's of the same name (tests and
    // benchmarks put the connectivity probe on loopback so). Set before anything is read.
    void SetOverlay(std::filesystem::path overlay) { _overlay = std::move(overlay); }

    // The text of "<folder>/<name>" (`name` may carry its extension); nullopt when missing.
    // Safe to call from worker threads.
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    bool Exists(std::string_view relativePath) const;

    // The document at `relativePath` (with its extension), read and parsed now, or taken from
    // what Prefetch made of it. Never throws.
    JsonDocument ReadJson(std::string_view relativePath);
    // Reads and parses the document, and every template it names (theirs too), on `workers`
    // ahead of their use. ReadJson and LoadTemplate of those paths then take that parse, waiting
    // for it when it is not done, instead of reading again: what they answer and log, and when,
    // is as without it. Each parse is taken once; a later read reads the file again. A template
    // made already is not parsed again (its load never reads the file), nor are those only it names.
    void Prefetch(std::string_view relativePath, platform::ThreadPool& workers);

    // Names (without extension) of the ".json" documents of a folder, sorted.
    std::vector<std::string> ListDocuments(std::string_view folder) const;

    // The template "<folder>/<name>.json", parsed once and cached; nullptr (logged) when missing
    // or malformed.
    std::shared_ptr<const Template> LoadTemplate(std::string_view folder, std::string_view name);
    // The checks a template's components must pass to be loaded (refused ones are logged once).
    void SetTemplateChecks(const ComponentRegistry* registry) { _checks = registry; }

private:
    std::filesystem::path Resolve(std::string_view relativePath) const;

    std::filesystem::path _root;
    std::filesystem::path _overlay;
    const ComponentRegistry* _checks = nullptr;
    // The templates made and the parses made ahead, shared with the workers that prefetch.
    struct Store;
    std::shared_ptr<Store> _store;
};

}  // namespace engine
