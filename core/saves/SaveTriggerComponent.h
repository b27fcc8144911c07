#pragma once

#include "engine/di/View.h"

namespace campfire {

class LocalSaveManagerService;

// Writes every loaded record when the application pauses, loses focus or quits, so changes
// waiting for their delayed write (and per-frame timers) are not lost.
class SaveTriggerComponent : public engine::di::View {
protected:
    void Inject(engine::di::Injector& injector) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void SaveAll();

    LocalSaveManagerService* _localSaveManagerService = nullptr;
};

}  // namespace campfire
