#include "core/saves/LocalSaveManagerService.h"

#include <exception>
#include <vector>

#include "core/files/LocalFilesService.h"
#include "core/saves/SaveDocumentName.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

LocalSaveManagerService::LocalSaveManagerService(engine::di::Injector& injector)
    // A manager made by a tool has no runtime and frame end: it commits each write at once.
    : LocalSaveManagerService(injector.Get<LocalFilesService>(), injector.TryGet<engine::Runtime>()) {}

LocalSaveManagerService::LocalSaveManagerService(LocalFilesService& files, engine::Runtime* runtime)
    : _files(files), _runtime(runtime) {
    // A process killed while writing leaves a commit to finish, or temporaries nothing else
    // would ever remove; either way before the first document is read.
    if (!_files.CompleteInterruptedWrites(SAVES_SUB_FOLDER)) {
        _writesRefused = true;
        engine::log::Warning("SAVES :: another copy of the game is playing on the saves in '" +
                             (_files.LOCAL_PATH() / SAVES_SUB_FOLDER).string() +
                             "'; this copy reads them but writes none, so neither overwrites the other");
    }
    if (_runtime) _frameEnd = _runtime->FrameEnded.Subscribe([this] { HandPendingSaves(); });
}

std::shared_ptr<ASaveData> LocalSaveManagerService::Cached(const std::string& name) const {
    const Entry* entry = _cachedData.TryGet(name);
    return entry ? entry->record : nullptr;
}

void LocalSaveManagerService::LoadLocalSaveData(const std::string& name, const SaveCodec& codec) {
    const auto file = _files.ReadJsonFile(SAVES_SUB_FOLDER, name);
    std::shared_ptr<ASaveData> record = codec.create();
    std::string error = file.reason;
    const SaveDocumentName reading(name);
    if (file.unreadable || codec.read(file.text, *record, &error) == SaveJson::Result::Rejected) {
        KeepAside(name, error);
        record = codec.create();
    }
    _cachedData.insert_or_assign(name, Entry{std::move(record), &codec});
}

void LocalSaveManagerService::KeepAside(const std::string& name, const std::string& reason) {
    // Keep the player's document for inspection; the next write would replace it.
    _pending.erase(name);
    if (const auto aside = _files.MoveJsonFileAside(SAVES_SUB_FOLDER, name)) {
        engine::log::Error("SAVES :: " + name + " cannot be read (" + reason + "); it is kept as " + *aside +
                           " and a fresh record is used");
    } else {
        const std::string place = name + "." + LocalFilesService::JSON_EXTENSION + LocalFilesService::BAD_SUFFIX;
        _keptFromWriting.insert(name);
        engine::log::Error("SAVES :: " + name + " cannot be read (" + reason + ") nor moved aside to " + place +
                           "; a fresh record is used and not written in this run");
    }
}

std::shared_ptr<ASaveData> LocalSaveManagerService::SetAside(const std::string& name, const SaveCodec& codec,
                                                             const std::string& reason) {
    KeepAside(name, reason);
    auto record = codec.create();
    _cachedData.insert_or_assign(name, Entry{record, &codec});
    return record;
}

void LocalSaveManagerService::PutToCache(const std::string& name, std::shared_ptr<ASaveData> data,
                                         const SaveCodec& codec) {
    if (!data || IsCached(name)) return;
    _cachedData.try_emplace(name, Entry{std::move(data), &codec});
}

void LocalSaveManagerService::Write(const std::string& name, Entry& entry) {
    entry.record->FreshSave = false;
    std::string text;
    text.reserve(256);
    entry.codec->write(*entry.record, text);
    SetLocalSave(name, text);
}

bool LocalSaveManagerService::WriteCached(const std::string& name) {
    Entry* entry = _cachedData.TryGet(name);
    if (!entry) return false;
    try {
        Write(name, *entry);
    } catch (const std::exception& e) {
        engine::log::Error("SAVES :: " + name + " was not saved: " + e.what());
    } catch (...) {
        engine::log::Error("SAVES :: " + name + " was not saved");
    }
    return true;
}

void LocalSaveManagerService::UpdateAllLoadedSaves() {
    // One commit for every record: a kill part-way through the pause's or the quit's save must
    // not keep half of a change that spans records (the coins of a sale without its stock).
    _grouping = true;
    for (auto& [name, entry] : _cachedData) {
        try {
            Write(name, entry);
        } catch (const std::exception& e) {
            engine::log::Error("SAVES :: " + name + " was not saved: " + e.what());
        } catch (...) {
            engine::log::Error("SAVES :: " + name + " was not saved");
        }
    }
    _grouping = false;
    // Pause and quit may be the last thing this process does.
    CommitPendingSaves();
}

void LocalSaveManagerService::SaveAfterDelay(const std::string& name, CoroutineProviderService& coroutines) {
    // Without a runtime there are no frames to tell a shared change by: each record waits alone.
    const std::int64_t frame = _runtime ? _runtime->Time().FrameCount() : -1;
    std::shared_ptr<SaveGroup> group;
    if (_runtime && _frameGroup && _frameGroupFrame == frame && !_frameGroup->names.empty()) group = _frameGroup;
    const auto own = _groupOf.find(name);
    if (own != _groupOf.end() && own->second != group) {
        if (!group) {
            group = own->second;
        } else {
            // Changed now with records of another waiting group: the two wait as one from here.
            const std::shared_ptr<SaveGroup> joined = own->second;
            joined->wait = {};
            for (const auto& n : joined->names) {
                group->names.push_back(n);
                _groupOf[n] = group;
            }
        }
    }
    if (!group) group = std::make_shared<SaveGroup>();
    if (_groupOf.try_emplace(name, group).second) group->names.push_back(name);
    // Changed again in the frame its wait began (an offline replay changes records thousands of
    // times in one frame): that wait ends when a new one would, so it stands.
    if (_runtime && group == _frameGroup && _frameGroupFrame == frame && group->wait.Active()) return;
    const std::weak_ptr<SaveGroup> weak = group;
    group->wait = coroutines.AfterTime(kSaveDelaySeconds, [this, weak] {
        if (const auto due = weak.lock()) WriteGroup(due);
    });
    if (_runtime) {
        _frameGroup = group;
        _frameGroupFrame = frame;
    }
}

void LocalSaveManagerService::WriteGroup(const std::shared_ptr<SaveGroup>& group) {
    group->wait.Release();
    const std::vector<std::string> names = std::move(group->names);
    group->names.clear();
    for (const auto& name : names) {
        const auto it = _groupOf.find(name);
        if (it != _groupOf.end() && it->second == group) _groupOf.erase(it);
    }
    if (_frameGroup == group) _frameGroup.reset();
    // Written in one routine step, so in one frame: one commit at its end.
    for (const auto& name : names) WriteCached(name);
}

void LocalSaveManagerService::SetLocalSave(const std::string& name, const std::string& val) {
    if (_isSaveBlocked || _writesRefused || _keptFromWriting.contains(name)) return;
    if (_files.HoldsText(SAVES_SUB_FOLDER, name, val)) {
        // The disk has it (or will, once the writer is done): a document that did not change is
        // not written again, nor one changed back within the frame.
        _pending.erase(name);
        return;
    }
    _pending.insert_or_assign(name, val);
    if (!_grouping && (!_runtime || !_runtime->InFrame())) CommitPendingSaves();
}

std::vector<LocalFilesService::Document> LocalSaveManagerService::TakePending() {
    std::vector<LocalFilesService::Document> documents;
    documents.reserve(_pending.size());
    for (auto& [name, text] : _pending) documents.push_back({name, std::move(text)});
    _pending.clear();
    return documents;
}

void LocalSaveManagerService::CommitPendingSaves() {
    if (_pending.empty()) {
        _files.WaitForWrites();
        return;
    }
    _files.SaveJsonFiles(SAVES_SUB_FOLDER, TakePending());
}

void LocalSaveManagerService::HandPendingSaves() {
    // A frame does not wait for the disk's syncs; the writer thread puts the group down.
    if (!_pending.empty()) _files.SaveJsonFilesLater(SAVES_SUB_FOLDER, TakePending());
}

std::string LocalSaveManagerService::GetLocalSave(const std::string& name) const {
    return _files.GetJsonFile(SAVES_SUB_FOLDER, name);
}

void LocalSaveManagerService::ClearAllSaves() {
    _groupOf.clear();
    _frameGroup.reset();
    _pending.clear();
    _cachedData.clear();
    _keptFromWriting.clear();
    // Another copy's saves are not this copy's to delete.
    if (!_writesRefused) _files.DeleteFolder(SAVES_SUB_FOLDER);
}

}  // namespace campfire
