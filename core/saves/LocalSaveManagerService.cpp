#include "core/saves/LocalSaveManagerService.h"

#include <exception>

#include "core/files/LocalFilesService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

LocalSaveManagerService::LocalSaveManagerService(engine::di::Injector& injector)
    : LocalSaveManagerService(injector.Get<LocalFilesService>()) {}

LocalSaveManagerService::LocalSaveManagerService(LocalFilesService& files) : _files(files) {
    // A process killed while writing leaves its temporary beside the document; nothing else
    // would ever remove it.
    _files.SweepTemporaries(SAVES_SUB_FOLDER);
}

std::shared_ptr<ASaveData> LocalSaveManagerService::Cached(const std::string& name) const {
    const Entry* entry = _cachedData.TryGet(name);
    return entry ? entry->record : nullptr;
}

void LocalSaveManagerService::LoadLocalSaveData(const std::string& name, const SaveCodec& codec) {
    const auto file = _files.ReadJsonFile(SAVES_SUB_FOLDER, name);
    std::shared_ptr<ASaveData> record = codec.create();
    std::string error = file.reason;
    if (file.unreadable || codec.read(file.text, *record, &error) == SaveJson::Result::Rejected) {
        // Keep the player's document for inspection; the next write would replace it.
        const std::string aside = name + "." + LocalFilesService::JSON_EXTENSION + LocalFilesService::BAD_SUFFIX;
        if (_files.MoveJsonFileAside(SAVES_SUB_FOLDER, name)) {
            engine::log::Error("SAVES :: " + name + " cannot be read (" + error + "); it is kept as " + aside +
                               " and a fresh record is used");
        } else {
            _keptFromWriting.insert(name);
            engine::log::Error("SAVES :: " + name + " cannot be read (" + error + ") nor moved aside to " + aside +
                               "; a fresh record is used and not written in this run");
        }
        record = codec.create();
    }
    _cachedData.insert_or_assign(name, Entry{std::move(record), &codec});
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
    for (auto& [name, entry] : _cachedData) {
        try {
            Write(name, entry);
        } catch (const std::exception& e) {
            engine::log::Error("SAVES :: " + name + " was not saved: " + e.what());
        } catch (...) {
            engine::log::Error("SAVES :: " + name + " was not saved");
        }
    }
}

void LocalSaveManagerService::SetLocalSave(const std::string& name, const std::string& val) {
    if (_isSaveBlocked || _keptFromWriting.contains(name)) return;
    _files.SaveJsonFile(SAVES_SUB_FOLDER, name, val);
}

std::string LocalSaveManagerService::GetLocalSave(const std::string& name) const {
    return _files.GetJsonFile(SAVES_SUB_FOLDER, name);
}

void LocalSaveManagerService::ClearAllSaves() {
    _cachedData.clear();
    _keptFromWriting.clear();
    _files.DeleteFolder(SAVES_SUB_FOLDER);
}

}  // namespace campfire
