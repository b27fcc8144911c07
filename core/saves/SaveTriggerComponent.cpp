#include "core/saves/SaveTriggerComponent.h"

#include "core/saves/LocalSaveManagerService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"

namespace campfire {

void SaveTriggerComponent::Inject(engine::di::Injector& injector) {
    _localSaveManagerService = injector.TryGet<LocalSaveManagerService>();
    if (!_localSaveManagerService)
        engine::log::Error("SAVES :: SaveTriggerComponent found no LocalSaveManagerService; nothing is saved on pause");
}

void SaveTriggerComponent::OnApplicationPause(bool paused) {
    if (paused) SaveAll();
}

void SaveTriggerComponent::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveAll();
}

void SaveTriggerComponent::OnApplicationQuit() { SaveAll(); }

void SaveTriggerComponent::SaveAll() {
    if (_localSaveManagerService) _localSaveManagerService->UpdateAllLoadedSaves();
}

}  // namespace campfire
