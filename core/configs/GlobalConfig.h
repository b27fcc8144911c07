#pragma once

#include <cstdint>

#include "core/configs/AAssetConfig.h"
#include "engine/core/Runtime.h"
#include "base/json/JsonFieldReader.h"

namespace engine::platform {
class MainThreadQueue;
}

namespace campfire {

// Developer switches ("Editor settings"); the game reads none of them yet.
class GlobalConfig : public AAssetConfig {
public:
    bool DisableTutorial = false;
    bool DisableDialogs = false;
    std::int32_t FakeOfflineTime = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("DisableTutorial", DisableTutorial);
        r.Read("DisableDialogs", DisableDialogs);
        r.Read("FakeOfflineTime", FakeOfflineTime);
    }

    // Where work from other threads is handed to the main thread: the runtime's main-thread
    // queue, captured on the first call and kept from then on.
    engine::platform::MainThreadQueue& MainThreadScheduler(engine::Runtime& runtime) const {
        if (!_mainThreadScheduler) _mainThreadScheduler = &runtime.MainThread();
        return *_mainThreadScheduler;
    }

private:
    mutable engine::platform::MainThreadQueue* _mainThreadScheduler = nullptr;
};

}  // namespace campfire
