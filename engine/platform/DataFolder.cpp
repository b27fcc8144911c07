/*
 * Works out the folder's path from the environment or the caller's choice without creating
 * anything on disk; a built object keeps its path even if the environment changes later.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <utility>

namespace engine::platform {

std::filesystem::path DataFolder::DefaultRoot() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "campfire";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "campfire";
    }
    // Relative, so it follows the working directory.
    return std::filesystem::path(".") / "campfire-data";
}

DataFolder::DataFolder() : _root(DefaultRoot()) {}

DataFolder::DataFolder(std::filesystem::path root) : _root(root.empty() ? DefaultRoot() : std::move(root)) {}

}  // namespace engine::platform
