/*
 * Keeps document texts in a cache guarded by _cacheMutex and mirrors them to files. A save first
 * updates the cache and clears the path's _unsaved mark, then writes; a failed write sets the mark
 * again through ForgetTexts. Immediate saves and the writer thread share WriteDocuments and
 * WriteDocument, so these must not call WaitForWrites, which is not allowed inside a commit.
 * _writer and _claims have no lock and belong to the main thread.
 */
#include "core/files/LocalFilesService.h"

#include <system_error>
#include <utility>

#include "core/files/DocumentWriter.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Gzip.h"
#include "engine/platform/TextEncoding.h"

namespace campfire {

namespace fs = std::filesystem;
using engine::platform::FileSystem;
using engine::platform::TextEncoding;

namespace {

fs::path DataRootFrom(engine::di::Injector& injector) {
    // None in a bare runtime: the default folder, with a warning.
    if (auto* folder = injector.TryGet<engine::platform::DataFolder>()) return folder->Root();
    fs::path fallback = engine::platform::DataFolder::DefaultRoot();
    engine::log::Warning("FILES :: no data folder is bound; documents go to '" + fallback.string() + "'");
    return fallback;
}

// Works on Unicode code points. The range in the default case ends just before 0x200B, the zero
// width space, which therefore counts as text.
bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

LocalFilesService::LocalFilesService(engine::di::Injector& injector) : LocalFilesService(DataRootFrom(injector)) {}

LocalFilesService::LocalFilesService(const fs::path& persistentDataRoot) : _localPath(persistentDataRoot / ROOT_FOLDER) {}

LocalFilesService::~LocalFilesService() {
    // The writer's commits use the members below it; it finishes before they go.
    _writer.reset();
}

// Decodes just enough UTF-8 for white space, which fits in three bytes: E2 80 83 gives 0x2000 | 0
// | 3 = 0x2003, an em space. Text such as "{}" is settled at its first character, so full
// documents are cheap to check. A sequence cut off at the end counts as text.
bool LocalFilesService::IsBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c;
        std::size_t length;
        if (b < 0x80) {
            c = b;
            length = 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < text.size()) {
            c = (char32_t(b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            length = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
            c = (char32_t(b & 0x0F) << 12) | (char32_t(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            length = 3;
        } else {
            return false;  // anything longer or malformed is not a space
        }
        if (!IsWhiteSpace(c)) return false;
        i += length;
    }
    return true;
}

fs::path LocalFilesService::FolderPath(std::string_view folder) const { return _localPath / fs::path(folder); }

// The result is also the key of _cachedData and _unsaved, so lookups must build it here. The
// extension is appended as text, since replacing an extension would cut a name with a dot: "a.b"
// becomes "a.b.jsf".
std::string LocalFilesService::DocumentPath(std::string_view folder, std::string_view name) const {
    std::string file(name);
    file += '.';
    file += JSON_EXTENSION;
    return (FolderPath(folder) / file).string();
}

bool LocalFilesService::EnsureFolder(const fs::path& folder) const {
    std::string reason;
    const bool made = FileSystem::MakeDirectory(folder, reason);
    std::lock_guard lock(_foldersMutex);
    // Success clears the record, so a folder that fails, recovers and fails again is logged a
    // second time, while failures in a row are logged once.
    if (made) {
        _failedFolders.erase(folder.string());
    } else if (_failedFolders.insert(folder.string()).second) {
        engine::log::Error("FILES :: cannot create folder '" + folder.string() + "': " + reason +
                           "; its documents can be neither read nor written");
    }
    return made;
}

std::string LocalFilesService::CheckFolderAndGetPath(std::string_view folder, std::string_view name) const {
    EnsureFolder(FolderPath(folder));
    return DocumentPath(folder, name);
}

std::string LocalFilesService::GetJsonFile(std::string_view folder, std::string_view name) {
    return ReadJsonFile(folder, name).text;
}

// Reads the disk without holding the cache lock, so a slow disk does not block other users of the
// cache. It does not wait for the writer thread: it may run on a worker, where _writer must not be
// touched, and a non-blank text handed over is found in the cache.
LocalFilesService::JsonFile LocalFilesService::ReadJsonFile(std::string_view folder, std::string_view name) {
    const std::string path = CheckFolderAndGetPath(folder, name);
    {
        std::lock_guard lock(_cacheMutex);
        // Finds the entry or adds an empty one. A blank entry is emptied and read again, and the
        // check after the read can then tell whether a save filled it meanwhile.
        auto [it, added] = _cachedData.try_emplace(path);
        if (!added && !IsBlank(it->second)) return {it->second};
        it->second.clear();
    }

    JsonFile result;
    auto read = FileSystem::ReadFile(path);
    if (read.status == FileSystem::ReadResult::Status::Read) {
        result.text = TextEncoding::DecodeDocument(read.bytes);
    } else if (read.status == FileSystem::ReadResult::Status::Unreadable) {
        // Returns without storing anything, so unless a save fills the entry the next read tries
        // the disk again. A missing file takes neither branch and goes on with an empty text.
        result.unreadable = true;
        result.reason = std::move(read.reason);
        engine::log::Warning("FILES :: cannot read '" + path + "': " + result.reason);
        return result;
    }

    std::lock_guard lock(_cacheMutex);
    // Looked up afresh, because the entry may have been erased while the lock was free.
    std::string& entry = _cachedData[path];
    // A save made on the main thread while this read was on disk is newer than what was read.
    if (IsBlank(entry)) entry = std::move(result.text);
    result.text = entry;
    return result;
}

bool LocalFilesService::SaveJsonFile(std::string_view folder, std::string_view name, std::string_view data) {
    // Waits before changing anything, so an older group still queued cannot land on top of this
    // text.
    WaitForWrites();
    {
        std::lock_guard lock(_cacheMutex);
        const std::string path = DocumentPath(folder, name);
        _cachedData[path].assign(data);
        _unsaved.erase(path);
    }
    return WriteDocument(folder, name, data);
}

bool LocalFilesService::HoldsText(std::string_view folder, std::string_view name, std::string_view data) {
    const std::string path = DocumentPath(folder, name);
    std::lock_guard lock(_cacheMutex);
    const auto it = _cachedData.find(path);
    // Blank text never counts as held, in line with ReadJsonFile, which treats it as not cached. A
    // path in _unsaved fails too although the cache has the text, so a caller that skips unchanged
    // saves will write it again.
    return it != _cachedData.end() && !IsBlank(it->second) && it->second == data && !_unsaved.contains(path);
}

void LocalFilesService::ForgetTexts(std::string_view folder, const std::vector<Document>& documents) {
    std::lock_guard lock(_cacheMutex);
    for (const auto& d : documents) {
        // A newer text handed over since is not this failure's. The cache keeps the text, so
        // play goes on with it; only the disk does not have it.
        const std::string path = DocumentPath(folder, d.name);
        const auto it = _cachedData.find(path);
        if (it != _cachedData.end() && it->second == d.data) _unsaved.insert(path);
    }
}

bool LocalFilesService::WriteDocument(std::string_view folder, std::string_view name, std::string_view data) {
    const std::string path = DocumentPath(folder, name);
    const bool folderMade = EnsureFolder(FolderPath(folder));
    if (folderMade && FileSystem::WriteFileAtomic(path, TextEncoding::EncodeUtf16LeWithBom(data))) return true;
    ForgetTexts(folder, {Document{std::string(name), std::string(data)}});
    if (!folderMade) return false;  // logged once by EnsureFolder
    engine::log::Error("FILES :: '" + path + "' was not saved; the previous copy on disk is kept");
    return false;
}

bool LocalFilesService::SaveJsonFiles(std::string_view folder, const std::vector<Document>& documents) {
    WaitForWrites();
    {
        std::lock_guard lock(_cacheMutex);
        for (const auto& d : documents) {
            const std::string path = DocumentPath(folder, d.name);
            _cachedData[path] = d.data;
            _unsaved.erase(path);
        }
    }
    return WriteDocuments(folder, documents);
}

void LocalFilesService::SaveJsonFilesLater(std::string_view folder, std::vector<Document> documents) {
    if (documents.empty()) return;
    DocumentWriter::Texts texts;
    {
        std::lock_guard lock(_cacheMutex);
        for (auto& d : documents) {
            const std::string path = DocumentPath(folder, d.name);
            // Copied, because the text itself is moved into the group below and the cache must
            // answer reads before the disk write is done.
            _cachedData[path] = d.data;
            _unsaved.erase(path);
            texts.insert_or_assign(d.name, std::move(d.data));
        }
    }
    if (!_writer) {
        // Runs on the writer thread. The result of WriteDocuments is dropped, since no caller is
        // waiting for it; ForgetTexts records a failure.
        _writer = std::make_unique<DocumentWriter>([this](const std::string& group, const DocumentWriter::Texts& written) {
            std::vector<Document> list;
            list.reserve(written.size());
            for (const auto& [name, text] : written) list.push_back({name, text});
            WriteDocuments(group, list);
        });
    }
    _writer->Hand(std::string(folder), std::move(texts));
}

void LocalFilesService::WaitForWrites() {
    if (_writer) _writer->Wait();
}

bool LocalFilesService::WriteDocuments(std::string_view folder, const std::vector<Document>& documents) {
    // One document needs no commit record, as a single atomic replacement is already all or
    // nothing. An empty list succeeds without touching the disk.
    if (documents.size() == 1) return WriteDocument(folder, documents[0].name, documents[0].data);
    if (documents.empty()) return true;
    std::vector<std::string> bytes;
    std::vector<FileSystem::FileWrite> writes;
    // Room for all the strings is taken up front, so push_back never moves them and a FileWrite
    // that refers into `bytes` stays valid through the commit.
    bytes.reserve(documents.size());
    writes.reserve(documents.size());
    for (const auto& d : documents) {
        bytes.push_back(TextEncoding::EncodeUtf16LeWithBom(d.data));
        writes.push_back({d.name + "." + JSON_EXTENSION, bytes.back()});
    }
    const bool folderMade = EnsureFolder(FolderPath(folder));
    if (folderMade && FileSystem::WriteFilesAtomic(FolderPath(folder), writes, COMMIT_RECORD)) return true;
    ForgetTexts(folder, documents);
    if (!folderMade) return false;
    std::string names;
    for (const auto& d : documents) names += (names.empty() ? "" : ", ") + d.name;
    engine::log::Error("FILES :: " + names + " in '" + FolderPath(folder).string() +
                       "' were not saved together; the previous copies on disk are kept");
    return false;
}

bool LocalFilesService::CompleteInterruptedWrites(std::string_view folder) {
    using engine::platform::FolderLock;
    WaitForWrites();
    const fs::path path = FolderPath(folder);
    auto claim = _claims.find(std::string(folder));
    // The first successful call for a folder stores its lock; later ones reuse that claim and just
    // finish and sweep again. A folder held elsewhere is not stored, so another call asks for the
    // lock anew. An unsupported lock is stored too, which keeps its warning from repeating.
    if (claim == _claims.end()) {
        if (!EnsureFolder(path)) return true;  // nothing there to finish; the writes fail and say so
        FolderLock lock = FolderLock::Acquire(path);
        if (lock.GetState() == FolderLock::State::HeldElsewhere) return false;
        if (lock.GetState() == FolderLock::State::Unsupported)
            engine::log::Warning("FILES :: cannot lock '" + path.string() + "': " +
                                 std::error_code(lock.Error(), std::generic_category()).message() +
                                 "; another copy of the game writing there would not be noticed");
        claim = _claims.emplace(std::string(folder), std::move(lock)).first;
    }
    // Finishing comes before sweeping, so that files an interrupted commit may still need are not
    // swept away.
    FileSystem::CompleteCommit(path, COMMIT_RECORD);
    // Another service of this process on the folder may have a write in flight.
    FileSystem::SweepTemporaries(path, claim->second.IsShared());
    return true;
}

void LocalFilesService::DeleteJsonFile(std::string_view folder, std::string_view name) {
    WaitForWrites();
    const std::string path = DocumentPath(folder, name);
    {
        std::lock_guard lock(_cacheMutex);
        _cachedData.erase(path);
    }
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) engine::log::Error("FILES :: cannot delete '" + path + "': " + ec.message());
}

void LocalFilesService::DeleteFolder(std::string_view folder) {
    WaitForWrites();
    const fs::path path = FolderPath(folder);
    FileSystem::RemoveTree(path);
    // Otherwise a later read would bring the deleted documents back from the cache.
    std::string prefix = path.string();
    // The trailing separator limits the match to this folder: without it, deleting "save" would
    // also drop the cached texts of "save2".
    prefix += fs::path::preferred_separator;
    std::lock_guard lock(_cacheMutex);
    std::erase_if(_cachedData, [&prefix](const auto& entry) { return entry.first.starts_with(prefix); });
}

std::string LocalFilesService::Zip(std::string_view value) {
    return engine::platform::Gzip::Compress(TextEncoding::EncodeUtf16Le(value));
}

std::string LocalFilesService::UnZip(std::string_view bytes) {
    const auto inflated = engine::platform::Gzip::Decompress(bytes);
    if (!inflated) {
        engine::log::Error("FILES :: cannot unzip " + std::to_string(bytes.size()) + " bytes: not a whole gzip stream");
        return {};
    }
    return TextEncoding::DecodeUtf16Le(*inflated);
}

int LocalFilesService::SweepTemporaries(std::string_view folder) {
    // The writer's own temporaries are unfinished until it is done.
    WaitForWrites();
    // Without a claim nothing rules out another writer in the folder, so it is swept as if shared.
    const auto claim = _claims.find(std::string(folder));
    return FileSystem::SweepTemporaries(FolderPath(folder), claim == _claims.end() || claim->second.IsShared());
}

std::optional<std::string> LocalFilesService::MoveJsonFileAside(std::string_view folder, std::string_view name) {
    WaitForWrites();
    const std::string path = DocumentPath(folder, name);
    {
        // The cached text is dropped even when the rename then fails, so the next read goes to the
        // disk again.
        std::lock_guard lock(_cacheMutex);
        _cachedData.erase(path);
    }
    const auto aside = FileSystem::MoveAside(path, BAD_SUFFIX);
    if (!aside) return std::nullopt;
    return aside->filename().string();
}

}  // namespace campfire
