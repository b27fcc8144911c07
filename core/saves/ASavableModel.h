#pragma once

#include <memory>
#include <string>

#include "core/saves/LocalSaveManagerService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"

namespace campfire {

// Base of every model that owns a save record. The model calls SavesLoad while it sets itself
// up (and seeds SaveData when SaveData->FreshSave), then SavesUpdate after each change: the
// record is written half a second after the last change, as it is then.
template <class T>
class ASavableModel {
public:
    virtual ~ASavableModel() = default;
    ASavableModel(const ASavableModel&) = delete;
    ASavableModel& operator=(const ASavableModel&) = delete;

    // The model's record; the same object as the save manager's cache entry.
    std::shared_ptr<T> SaveData;

protected:
    explicit ASavableModel(engine::di::Injector& injector)
        : ASavableModel(injector.Get<LocalSaveManagerService>(), injector.Get<CoroutineProviderService>()) {}
    ASavableModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines)
        : _localSaveManagerService(saves), _coroutineProviderService(coroutines) {}

    void SavesLoad() { SaveData = _localSaveManagerService.template Get<T>(); }
    // The loaded record holds what no sane value can stand for: its document is kept aside and
    // the model goes on with a fresh record (FreshSave true, to be seeded).
    void SavesSetAside(const std::string& reason) { SaveData = _localSaveManagerService.template SetAside<T>(reason); }

    // Restarts the half-second wait before the next write. The wait is shared with every record
    // changed in the same frame (a sale changes the wallet and the stock): they are written
    // together, in one commit, half a second after the last change of any of them.
    void SavesUpdate() {
        _localSaveManagerService.SaveAfterDelay(SaveCodec::Of<T>().name, _coroutineProviderService);
    }

    void ImmediateSave() { _localSaveManagerService.template Update<T>(); }

    LocalSaveManagerService& _localSaveManagerService;
    CoroutineProviderService& _coroutineProviderService;
};

}  // namespace campfire
