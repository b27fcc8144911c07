#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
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

    // One file of a group written together.
    struct FileWrite {
        std::string name;  // file name inside the group's folder
        std::string_view bytes;
    };

    // Replaces several files of one folder so that a crash at any moment leaves either every old
    // or every new file on disk: each new file goes to a synced temporary, then a commit record
    // (`commitName` in the folder) names the temporaries, then each is renamed over its file and
    // the record is deleted. A record left behind by a crash is completed by CompleteCommit. One
    // file alone needs no record. False when nothing was replaced (the old files stay) or when
    // the renames could not all be made (the record then stays for CompleteCommit).
    static bool WriteFilesAtomic(const std::filesystem::path& folder, std::span<const FileWrite> files,
                                 std::string_view commitName);

    // Finishes what a commit record in the folder says, when one was left behind: its
    // temporaries still there are renamed over their files; a record that is not whole (the
    // commit never started) is set aside and left to its temporaries' sweep. The caller holds
    // the folder's lock (FolderLock), so no live writer is carrying it out. Returns how many
    // files were completed.
    static int CompleteCommit(const std::filesystem::path& folder, std::string_view commitName);

    // Tests only: called before every rename that puts a file in place (the moment a process
    // could be killed); null removes it.
    using RenameHook = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;
    static void SetRenameHookForTests(RenameHook hook);

    // Renames `file` to `file + suffix` (e.g. ".bad"); when copies are set aside there already,
    // to `file + suffix + ".2"`, ".3" and so on, at most kAsideCopies of them, the last of which
    // is replaced once all are taken. The name it was given, or nullopt (logged) on failure.
    static constexpr int kAsideCopies = 4;
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view suffix);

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
    // mid-write leaves one). The caller holds the folder's lock, so every other process's are
    // dead; this process's own are kept when `keepThisProcess` (another of its writers shares
    // the folder). Returns how many were removed.
    static int SweepTemporaries(const std::filesystem::path& folder, bool keepThisProcess = false);
};

}  // namespace engine::platform
