#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/files/LocalFilesService.h"
#include "core/saves/ASaveData.h"
#include "core/saves/SaveCodec.h"
#include "base/utils/OrderedMap.h"
#include "engine/core/Subscription.h"

namespace engine {
class Runtime;
namespace di {
class Injector;
}
}  // namespace engine

namespace campfire {

class CoroutineProviderService;

// Caches save records by name, makes a fresh record when none can be read, and writes records
// as compact documents to Saves/<name>.jsf. Main thread only.
// A document that holds text the reader rejects, or that is there but cannot be read, is moved
// aside to <name>.jsf.bad (and logged) before a fresh record replaces it, so the player's
// progress is never silently overwritten; when it cannot be moved aside, that record is not
// written at all in this run.
// The documents written during one frame reach the disk together, as one commit handed to the
// files' writer thread at the frame's end: a change that spans two records (a sale: the wallet
// and the stock) is never half on disk, and the frame does not wait for the disk. Outside a
// frame (and without a runtime) each write is on disk when the call returns; the write of every
// record (pause, focus loss, quit) is one commit, on disk when the call returns. A document whose
// text is the one on disk is not written again. A commit that a crash interrupted is finished
// before any document is read.
class LocalSaveManagerService {
public:
    static constexpr const char* SAVES_SUB_FOLDER = "Saves";

    explicit LocalSaveManagerService(engine::di::Injector& injector);
    explicit LocalSaveManagerService(LocalFilesService& files, engine::Runtime* runtime = nullptr);
    LocalSaveManagerService(const LocalSaveManagerService&) = delete;
    LocalSaveManagerService& operator=(const LocalSaveManagerService&) = delete;

    // The cached record of that name, loaded (or made fresh) first when not cached; null when
    // the name holds a record of another type.
    template <class T>
    std::shared_ptr<T> Get() {
        return Get<T>(SaveCodec::Of<T>().name);
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& saveName) {
        if (!IsCached(saveName)) LoadLocalSaveData<T>(saveName);
        return std::dynamic_pointer_cast<T>(Cached(saveName));
    }

    // Reads the document as a T (a fresh T when there is none or it cannot be read) and puts it
    // in the cache, replacing what was there.
    template <class T>
    void LoadLocalSaveData(const std::string& name) {
        LoadLocalSaveData(name, SaveCodec::Of<T>());
    }
    void LoadLocalSaveData(const std::string& name, const SaveCodec& codec);

    // For a record read whole but holding what no sane value can stand for (a map that is not
    // configured): the document is kept aside as an unreadable one is, and a fresh record
    // replaces the cached one, which is returned.
    template <class T>
    std::shared_ptr<T> SetAside(const std::string& reason) {
        const SaveCodec& codec = SaveCodec::Of<T>();
        return std::dynamic_pointer_cast<T>(SetAside(codec.name, codec, reason));
    }
    std::shared_ptr<ASaveData> SetAside(const std::string& name, const SaveCodec& codec, const std::string& reason);

    // Adds the record unless it is null or the name is cached already: the first record wins.
    template <class T>
    void PutToCache(const std::string& name, std::shared_ptr<T> data) {
        if (data) PutToCache(name, std::shared_ptr<ASaveData>(std::move(data)), SaveCodec::Of<T>());
    }
    void PutToCache(const std::string& name, std::shared_ptr<ASaveData> data, const SaveCodec& codec);

    // Writes the cached record (FreshSave cleared first); a name that is not cached is only
    // loaded, nothing is written.
    template <class T>
    void Update() {
        Update<T>(SaveCodec::Of<T>().name);
    }
    template <class T>
    void Update(const std::string& saveName) {
        if (!WriteCached(saveName)) LoadLocalSaveData<T>(saveName);
    }

    // The delayed write of a record: half a second of game time after its last change it is
    // written, with every record changed in a frame it was changed in (their waits are one), so a
    // change spanning records lands in one commit whatever else moves during the wait.
    static constexpr float kSaveDelaySeconds = 0.5f;
    void SaveAfterDelay(const std::string& name, CoroutineProviderService& coroutines);
    // Whether the record waits for its delayed write.
    bool IsSaveDue(const std::string& name) const { return _groupOf.contains(name); }

    // Writes every cached record, as one commit; one that fails to serialise is logged and
    // skipped; one whose text did not change is left alone.
    void UpdateAllLoadedSaves();

    // Unless saves are blocked or the disk holds that text already: writes the document's text
    // (with the frame's other writes).
    void SetLocalSave(const std::string& name, const std::string& val);
    // Puts every write made since the last commit on disk together, and waits for the groups
    // earlier frames handed to the writer thread.
    void CommitPendingSaves();
    bool HasPendingSaves() const { return !_pending.empty(); }
    std::string GetLocalSave(const std::string& name) const;

    // While blocked, writes still clear FreshSave and serialise, but nothing reaches the disk.
    void BlockSaves() { _isSaveBlocked = true; }
    void UnblockSaves() { _isSaveBlocked = false; }
    bool IsSaveBlocked() const { return _isSaveBlocked; }

    // Forgets every record and deletes the Saves folder.
    void ClearAllSaves();

    bool IsCached(const std::string& name) const { return _cachedData.contains(name); }
    // Whether the document could be neither read nor moved aside, so this run never writes it.
    bool IsKeptFromWriting(const std::string& name) const { return _keptFromWriting.contains(name); }
    // Whether another running copy of the game holds the Saves folder, so this one writes nothing.
    bool AreWritesRefused() const { return _writesRefused; }
    std::shared_ptr<ASaveData> Cached(const std::string& name) const;

private:
    struct Entry {
        std::shared_ptr<ASaveData> record;
        const SaveCodec* codec = nullptr;
    };

    // Moves the document aside, or keeps this run from writing over it when it cannot be moved.
    void KeepAside(const std::string& name, const std::string& reason);
    // False when the name is not cached.
    bool WriteCached(const std::string& name);
    void Write(const std::string& name, Entry& entry);
    std::vector<LocalFilesService::Document> TakePending();
    // The frame end's commit: handed to the writer thread.
    void HandPendingSaves();

    // Records that wait together for one delayed write.
    struct SaveGroup {
        std::vector<std::string> names;
        engine::Subscription wait;
    };
    void WriteGroup(const std::shared_ptr<SaveGroup>& group);

    LocalFilesService& _files;
    engine::Runtime* _runtime = nullptr;
    engine::Subscription _frameEnd;
    std::unordered_map<std::string, std::shared_ptr<SaveGroup>> _groupOf;
    // The group the records changed in this frame joined, and that frame.
    std::shared_ptr<SaveGroup> _frameGroup;
    std::int64_t _frameGroupFrame = -1;
    // The texts written since the last commit, by name, in the order first written.
    OrderedMap<std::string, std::string> _pending;
    OrderedMap<std::string, Entry> _cachedData;
    std::unordered_set<std::string> _keptFromWriting;
    bool _isSaveBlocked = false;
    // Another running copy of the game holds the Saves folder: this one writes nothing there.
    bool _writesRefused = false;
    // While every record is written (pause, quit): the writes wait for one commit.
    bool _grouping = false;
};

}  // namespace campfire
