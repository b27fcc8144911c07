#pragma once

#include <memory>

#include "core/configs/ConfigCatalogue.h"
#include "engine/di/Command.h"
#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CoroutineProviderService;
class LocalConfigsService;
class PreloadLanes;
class ISceneLoaderScreen;

// Start-up step: reads the start-up configuration documents (LocalConfigsService's catalogue),
// reading and parsing at most three at a time on worker threads (the next starting the moment one
// ends), caches what parsed, moves the loading bar
// from SAVES_LOADED to CONFIGS_LOADED and releases 0.15 s after the last document. Missing or
// broken documents are left out; the service reads them again on demand.
class AsyncPreloadConfigsCommand : public engine::di::Command {
public:
    static constexpr int MAX_ACTIVE_LOADING = 3;

    explicit AsyncPreloadConfigsCommand(engine::di::Injector& injector);
    ~AsyncPreloadConfigsCommand() override;

    void Execute() override;

    // Documents started, documents not finished yet, documents being read or parsed now.
    int ConfigTotal() const { return CONFIG_TOTAL; }
    int ConfigLoading() const { return CONFIG_LOADING; }
    int ActiveLoading() const;

protected:
    // Moves the loading bar smoothly; nothing when there is no loading screen.
    virtual void ShowProgress(float progress);

private:
    engine::Routine LoadConfig(ConfigCatalogue::Entry entry);
    engine::Routine WaitForConfigs();

    CoroutineProviderService& _coroutines;
    LocalConfigsService& _configs;
    ISceneLoaderScreen* _sceneLoader;

    int CONFIG_TOTAL = 0;
    int CONFIG_LOADING = 0;
    std::shared_ptr<PreloadLanes> _lanes;
};

}  // namespace campfire
