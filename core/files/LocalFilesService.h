#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/platform/FolderLock.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class DocumentWriter;

// The only code that touches document files: whole UTF-8 texts kept under QV/<folder>/<name>.jsf
// in the persistent data folder, stored as UTF-16LE with a byte-order mark. Reads go through a
// text cache keyed by full path. Nothing here throws; disk failures are logged.
// GetJsonFile may be called from worker threads (the save preload); everything else from the
// main thread. Groups handed over with SaveJsonFilesLater reach the disk on a writer thread;
// every other call that touches the disk waits for them first, so the disk sees the calls in
// the order they were made.
class LocalFilesService {
public:
    static constexpr const char* JSON_EXTENSION = "jsf";
    static constexpr const char* ROOT_FOLDER = "QV";
    static constexpr const char* JSON_ENCODING = "UTF-16LE";  // with a byte-order mark
    static constexpr const char* BAD_SUFFIX = ".bad";
    // In a folder, names the documents of a group write while it is being put in place.
    static constexpr const char* COMMIT_RECORD = "commit.rec";

    // Takes the persistent data folder from a bound engine::platform::DataFolder.
    explicit LocalFilesService(engine::di::Injector& injector);
    explicit LocalFilesService(const std::filesystem::path& persistentDataRoot);
    // Waits for the writer thread's groups.
    ~LocalFilesService();
    LocalFilesService(const LocalFilesService&) = delete;
    LocalFilesService& operator=(const LocalFilesService&) = delete;

    // <persistent data folder>/QV: every document lives below it.
    const std::filesystem::path& LOCAL_PATH() const { return _localPath; }
    const std::filesystem::path& LOCAL_ROOT() const { return _localPath; }

    // Creates LOCAL_PATH/folder when missing and returns the document's full path.
    std::string CheckFolderAndGetPath(std::string_view folder, std::string_view name) const;

    // The document's text; "" when it is missing or cannot be read. A cached text that is empty
    // or only whitespace counts as not cached and is read again.
    std::string GetJsonFile(std::string_view folder, std::string_view name);

    // The same, telling a document that is there but cannot be read (no permission, an I/O
    // error, not a regular file) from a missing one: such a document must not be written over.
    struct JsonFile {
        std::string text;
        bool unreadable = false;
        std::string reason;  // when unreadable
    };
    JsonFile ReadJsonFile(std::string_view folder, std::string_view name);

    // Caches `data` and replaces the file crash-safely. False (and logged) when the file could
    // not be written; the cache keeps `data` either way. A folder that cannot be made is logged
    // once, not on every write.
    bool SaveJsonFile(std::string_view folder, std::string_view name, std::string_view data);

    // Several documents of one folder that must change together (a sale changes the wallet and
    // the stock): cached, then replaced so that after a crash at any moment either all of them
    // or none hold the new text. False (logged) when they could not be written.
    struct Document {
        std::string name;
        std::string data;
    };
    bool SaveJsonFiles(std::string_view folder, const std::vector<Document>& documents);
    // The same without waiting for the disk: cached at once, written together on the writer
    // thread (failures logged there). Groups handed over in a row may land as one.
    void SaveJsonFilesLater(std::string_view folder, std::vector<Document> documents);
    // Returns once every group handed over is on disk (or its failure logged).
    void WaitForWrites();
    // Whether the document's last text written (or read) is `data`: the disk holds it, or will
    // once the writer thread is done. A write that failed forgets its text, so it is tried again.
    bool HoldsText(std::string_view folder, std::string_view name, std::string_view data);

    // Claims the folder for this copy of the game (a lock on it, held while this service lives),
    // then finishes a group write that a crash interrupted after it was committed and drops the
    // temporaries killed writers left, whatever process ids they carry. Run before anything in
    // the folder is read. False when another running copy holds the folder: nothing is touched,
    // and this copy must not write there.
    bool CompleteInterruptedWrites(std::string_view folder);

    void DeleteJsonFile(std::string_view folder, std::string_view name);
    // Removes LOCAL_PATH/folder with everything in it, and the cached texts below it.
    void DeleteFolder(std::string_view folder);

    // Renames the document to <name>.jsf.bad (<name>.jsf.bad.2 and so on when earlier copies are
    // there, a few at most) and forgets its cached text, so a document nobody can read is kept
    // for inspection instead of being overwritten. The file name it was given, or nullopt.
    std::optional<std::string> MoveJsonFileAside(std::string_view folder, std::string_view name);

    // Deletes the unfinished temporaries that writers killed mid-write left in LOCAL_PATH/folder.
    int SweepTemporaries(std::string_view folder);

    // gzip of the text's UTF-16 little-endian bytes (no byte-order mark), and back. UnZip gives
    // "" (logged) for anything that is not a whole gzip stream. No document uses these.
    static std::string Zip(std::string_view value);
    static std::string UnZip(std::string_view bytes);

    // True for "" and for text made only of white space (Unicode spaces and line breaks too).
    static bool IsBlank(std::string_view text);

private:
    std::filesystem::path FolderPath(std::string_view folder) const;
    // Creates the folder when it is missing, on every call (something else may remove it); false
    // when it cannot be made, logged the first time only.
    bool EnsureFolder(const std::filesystem::path& folder) const;
    std::string DocumentPath(std::string_view folder, std::string_view name) const;
    // The disk half of the saves: one document replaced, or a group committed together.
    bool WriteDocument(std::string_view folder, std::string_view name, std::string_view data);
    bool WriteDocuments(std::string_view folder, const std::vector<Document>& documents);
    // After a failed write: the cache keeps these texts but no longer claims the disk has them.
    void ForgetTexts(std::string_view folder, const std::vector<Document>& documents);

    std::filesystem::path _localPath;
    std::mutex _cacheMutex;
    // Folders that could not be made, already logged.
    mutable std::mutex _foldersMutex;
    mutable std::unordered_set<std::string> _failedFolders;
    std::unordered_map<std::string, std::string> _cachedData;
    // Paths whose cached text the disk does not have: its write failed.
    std::unordered_set<std::string> _unsaved;
    // The folders this copy of the game writes in, by folder name.
    std::unordered_map<std::string, engine::platform::FolderLock> _claims;
    // Made at the first group handed over, so tools that only save at once start no thread.
    std::unique_ptr<DocumentWriter> _writer;
};

}  // namespace campfire
