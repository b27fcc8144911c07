#pragma once

#include <memory>

#include "core/saves/LocalSaveManagerService.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"
#include "engine/core/Subscription.h"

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

    // Restarts the half-second wait before the next write.
    void SavesUpdate() {
        _saveDelay = _coroutineProviderService.AfterTime(kSaveDelaySeconds, [this] {
            _saveDelay.Release();
            DelayedSave();
        });
    }

    void ImmediateSave() { _localSaveManagerService.template Update<T>(); }

    LocalSaveManagerService& _localSaveManagerService;
    CoroutineProviderService& _coroutineProviderService;

private:
    static constexpr float kSaveDelaySeconds = 0.5f;

    void DelayedSave() { _localSaveManagerService.template Update<T>(); }

    // A pending write dies with the model; the routine service may outlive it.
    engine::Subscription _saveDelay;
};

}  // namespace campfire
