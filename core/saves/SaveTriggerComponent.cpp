/*
 * Passes the application's pause, focus-loss and quit events on to the save service, so one trip
 * to the background may save more than once.
 */
#include "core/saves/SaveTriggerComponent.h"

#include "core/saves/LocalSaveManagerService.h"
#include "engine/di/Injector.h"

namespace campfire {

void SaveTriggerComponent::Inject(engine::di::Injector& injector) {
    _localSaveManagerService = &injector.Get<LocalSaveManagerService>();
}

void SaveTriggerComponent::OnApplicationPause(bool paused) {
    if (paused) SaveAll();
}

void SaveTriggerComponent::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveAll();
}

void SaveTriggerComponent::OnApplicationQuit() { SaveAll(); }

void SaveTriggerComponent::SaveAll() {
    // Null until Inject has run; an event before that writes nothing.
    if (_localSaveManagerService) _localSaveManagerService->UpdateAllLoadedSaves();
}

}  // namespace campfire
