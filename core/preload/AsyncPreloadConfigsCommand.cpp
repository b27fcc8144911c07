#include "core/preload/AsyncPreloadConfigsCommand.h"
#include "core/preload/PreloadProgress.h"

#include <memory>
#include <string>

#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/LocalConfigsService.h"
#include "core/scenes/ISceneLoaderScreen.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"

namespace campfire {

namespace {
// What one worker task reads and writes; the main thread looks at it only once the task is done.
struct ParseJob {
    std::string text;
    ParsedConfig result;
    std::string error;
};
}  // namespace

AsyncPreloadConfigsCommand::AsyncPreloadConfigsCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()),
      _configs(injector.Get<LocalConfigsService>()),
      _sceneLoader(injector.TryGet<ISceneLoaderScreen>()) {}  // none without ui's loader screen (core alone): nothing to show

void AsyncPreloadConfigsCommand::Execute() {
    Retain();
    CONFIG_TOTAL = 0;
    CONFIG_LOADING = 0;
    ACTIVE_LOADING = 0;
    // Each routine counts itself in its first step, so the waiting routine never sees a total of 0.
    for (const auto& entry : _configs.Catalogue().Entries()) _coroutines.Run(LoadConfig(entry));
    _coroutines.Run(WaitForConfigs());
}

engine::Routine AsyncPreloadConfigsCommand::LoadConfig(ConfigCatalogue::Entry entry) {
    ++CONFIG_TOTAL;
    ++CONFIG_LOADING;
    if (!entry.Registered()) {
        // Its record class is not built into this game: there is no document name to read.
        --CONFIG_LOADING;
        co_return;
    }
    while (ACTIVE_LOADING >= MAX_ACTIVE_LOADING) co_await engine::NextFrame{};
    ++ACTIVE_LOADING;

    const std::string name = entry.Name();
    const auto request = _configs.RequestFile(name);
    // Polled once per frame, from the next frame on.
    do co_await engine::NextFrame{};
    while (!request->IsDone());
    auto text = request->TakeText();
    if (!text) {
        --CONFIG_LOADING;
        --ACTIVE_LOADING;
        co_return;
    }

    auto job = std::make_shared<ParseJob>();
    job->text = std::move(*text);
    const engine::platform::TaskHandle task = _configs.Workers().Submit([job, parse = entry.parse, name] {
        job->result = parse(job->text, name, job->error);
        job->text = {};
    });
    do co_await engine::NextFrame{};
    while (!task.IsDone());

    const bool success = !task.Failed() && job->error.empty();
    if (success)
        _configs.PutToCache(name, std::move(job->result));
    else
        engine::log::Warning("CACHE :: " + name + " was left out: " + (task.Failed() ? task.Error() : job->error));
    --CONFIG_LOADING;
    --ACTIVE_LOADING;
}

engine::Routine AsyncPreloadConfigsCommand::WaitForConfigs() {
    co_await PreloadProgress::WaitForAll(CONFIG_LOADING, CONFIG_TOTAL, ISceneLoaderScreen::SAVES_LOADED, ISceneLoaderScreen::CONFIGS_LOADED, [this](float p) { ShowProgress(p); }, "Configs");
    Release();
}

void AsyncPreloadConfigsCommand::ShowProgress(float progress) {
    if (_sceneLoader) _sceneLoader->SetSmoothProgress(progress);
}

}  // namespace campfire
