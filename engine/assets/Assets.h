#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"

namespace engine {

class ComponentRegistry;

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
    std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<const Template>> _templates;
};

}  // namespace engine
