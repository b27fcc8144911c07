#include "core/preload/AsyncPreloadConfigsCommand.h"
#include "core/preload/PreloadProgress.h"

#include <memory>
#include <string>

#include "core/configs/ConfigDocumentReader.h"
#include "core/configs/LocalConfigsService.h"
#include "core/scenes/ISceneLoaderScreen.h"
#include "core/scenes/ScenesData.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "core/preload/PreloadLanes.h"

namespace campfire {

namespace {
// What one document's work writes; the main thread looks at it only once the document is done.
struct ParseJob {
    bool found = false;
    ParsedConfig result;
    std::string error;
};
}  // namespace

AsyncPreloadConfigsCommand::AsyncPreloadConfigsCommand(engine::di::Injector& injector)
    : _coroutines(injector.Get<CoroutineProviderService>()),
      _configs(injector.Get<LocalConfigsService>()),
      _sceneLoader(injector.TryGet<ISceneLoaderScreen>()) {}  // none without ui's loader screen (core alone): nothing to show

AsyncPreloadConfigsCommand::~AsyncPreloadConfigsCommand() = default;

int AsyncPreloadConfigsCommand::ActiveLoading() const { return _lanes ? _lanes->Active() : 0; }

void AsyncPreloadConfigsCommand::Execute() {
    Retain();
    CONFIG_TOTAL = 0;
    CONFIG_LOADING = 0;
    // Shared with the routines: the last one to go waits for the documents still being read.
    _lanes = std::make_shared<PreloadLanes>(_configs.Workers(), MAX_ACTIVE_LOADING);
    // Each routine counts itself in its first step, so the waiting routine never sees a total of 0.
    for (const auto& entry : _configs.Catalogue().Entries()) _coroutines.Run(LoadConfig(entry));
    _coroutines.Run(WaitForConfigs());
    // The map scenes the start opens next are parsed with their templates behind the documents,
    // while the start waits; the map's load takes the parse instead of reading them itself.
    auto& runtime = _coroutines.GetRuntime();
    for (const char* scene : {ScenesData::MAPS_MAP_1, ScenesData::MAPS_MAP_0_STARTCUTSCENE})
        runtime.GetAssets().Prefetch("Scenes/" + std::string(scene) + ".json", runtime.Workers());
}

engine::Routine AsyncPreloadConfigsCommand::LoadConfig(ConfigCatalogue::Entry entry) {
    ++CONFIG_TOTAL;
    ++CONFIG_LOADING;
    if (!entry.Registered()) {
        // Its record class is not built into this game: there is no document name to read.
        --CONFIG_LOADING;
        co_return;
    }
    // Read and parsed on a lane, which takes the next document the moment this one ends; the
    // frames only collect what is done.
    const std::string name = entry.Name();
    const std::shared_ptr<PreloadLanes> lanes = _lanes;
    auto job = std::make_shared<ParseJob>();
    const auto document = lanes->Add([job, assets = &_coroutines.GetRuntime().GetAssets(), parse = entry.parse, name] {
        auto text = assets->ReadText(LocalConfigsService::ResourcePath(name));
        if (!text) return;
        job->found = true;
        job->result = parse(*text, name, job->error);
    });
    // A named wait: GCC 12 destroys a temporary awaited object with a non-trivial destructor twice.
    engine::WaitUntil untilDone{[document] { return document->Done(); }};
    co_await untilDone;

    if (job->found || !document->error.empty()) {
        if (document->error.empty() && job->error.empty())
            _configs.PutToCache(name, std::move(job->result));
        else
            engine::log::Warning("CACHE :: " + name + " was left out: " + (document->error.empty() ? job->error : document->error));
    }
    --CONFIG_LOADING;
}

engine::Routine AsyncPreloadConfigsCommand::WaitForConfigs() {
    co_await PreloadProgress::WaitForAll(CONFIG_LOADING, CONFIG_TOTAL, ISceneLoaderScreen::SAVES_LOADED, ISceneLoaderScreen::CONFIGS_LOADED, [this](float p) { ShowProgress(p); }, "Configs");
    Release();
}

void AsyncPreloadConfigsCommand::ShowProgress(float progress) {
    if (_sceneLoader) _sceneLoader->SetSmoothProgress(progress);
}

}  // namespace campfire
