#pragma once

#include <filesystem>

namespace engine::platform {

// The persistent data folder: everything the game keeps between runs lives below it.
class DataFolder {
public:
    // $XDG_DATA_HOME/campfire, else $HOME/.local/share/campfire, else ./campfire-data.
    // Empty or relative XDG_DATA_HOME values are ignored, as the XDG rules ask.
    static std::filesystem::path DefaultRoot();

    DataFolder();
    // An empty path means the default root (e.g. no --data-dir given).
    explicit DataFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace engine::platform
