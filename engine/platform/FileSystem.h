#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// Whole-file access for the data folder. Nothing here throws: failures are logged and reported
// through the return value, so a broken disk never takes the game down.
class FileSystem {
public:
    // The file's raw bytes; nullopt when it is missing (not logged) or cannot be read (a warning).
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

    // Replaces the file so that a crash at any moment leaves either the old or the new bytes on
    // disk, never a mix: a temporary sibling is written and synced, then renamed over the target.
    // Missing parent folders are created. On failure the target is untouched and false returned.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

    // Renames `file` to `file + suffix` (e.g. ".bad"), replacing an older copy set aside there.
    static bool MoveAside(const std::filesystem::path& file, std::string_view suffix);

    // True when the folder exists afterwards (missing parents are created).
    static bool EnsureDirectory(const std::filesystem::path& folder);

    // Deletes the file or folder with everything in it; true when nothing is left (also when it
    // never existed).
    static bool RemoveTree(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);

    // Whether a name in a folder is one of WriteFileAtomic's temporaries (possibly left behind by
    // a crash); folder scans use it to skip them.
    static bool IsTemporaryName(std::string_view fileName);
};

}  // namespace engine::platform
