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
    struct ReadResult {
        enum class Status { Read, Missing, Unreadable };
        Status status = Status::Missing;
        std::string bytes;   // when Read
        std::string reason;  // when Unreadable
    };

    // The file's raw bytes, or whether it is missing or there but unreadable (no permission, an
    // I/O error, not a regular file: a pipe or a device is never opened for reading, as it could
    // block for good). Nothing is logged.
    static ReadResult ReadFile(const std::filesystem::path& file);

    // The file's raw bytes; nullopt when it is missing (not logged) or cannot be read (a warning).
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

    // Replaces the file so that a crash at any moment leaves either the old or the new bytes on
    // disk, never a mix: a temporary sibling is written and synced, then renamed over the target.
    // Missing parent folders are created. On failure the target is untouched and false returned.
    static bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

    // Renames `file` to `file + suffix` (e.g. ".bad"), replacing an older copy set aside there.
    static bool MoveAside(const std::filesystem::path& file, std::string_view suffix);

    // True when the folder exists afterwards (missing parents are created); a failure is logged.
    static bool EnsureDirectory(const std::filesystem::path& folder);
    // The same without a log line; `reason` says what failed.
    static bool MakeDirectory(const std::filesystem::path& folder, std::string& reason);

    // Deletes the file or folder with everything in it; true when nothing is left (also when it
    // never existed).
    static bool RemoveTree(const std::filesystem::path& path);

    static bool Exists(const std::filesystem::path& path);

    // Whether a name in a folder is one of WriteFileAtomic's temporaries (possibly left behind by
    // a crash); folder scans use it to skip them.
    static bool IsTemporaryName(std::string_view fileName);

    // Deletes the temporaries in `folder` left by writers that no longer run (a process killed
    // mid-write leaves one). Returns how many were removed.
    static int SweepTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine::platform
