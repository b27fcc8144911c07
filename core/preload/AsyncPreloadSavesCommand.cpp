#include "core/preload/AsyncPreloadSavesCommand.h"
#include "core/preload/PreloadProgress.h"

#include <exception>
#include <memory>

#include "core/files/LocalFilesService.h"
#include "core/saves/LocalSaveManagerService.h"
#include "core/saves/SaveRecordCatalogue.h"
#include "core/scenes/ISceneLoaderScreen.h"
#include "core/services/CoroutineProviderService.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/platform/ThreadPool.h"

namespace campfire {

namespace {

// What one worker task writes; the main thread reads it only once the task is done.
struct LoadJob {
    std::shared_ptr<ASaveData> result;
    bool success = true;
};

// The task reads through the file service: a routine stopped early (the runtime going down)
// waits for its task here, so no task outlives the services it uses.
class FinishTaskOnExit {
public:
    explicit FinishTaskOnExit(engine::platform::TaskHandle task) : _task(std::move(task)) {}
    ~FinishTaskOnExit() { _task.Wait(); }
    FinishTaskOnExit(const FinishTaskOnExit&) = delete;
    FinishTaskOnExit& operator=(const FinishTaskOnExit&) = delete;

private:
    engine::platform::TaskHandle _task;
};

}  // namespace

AsyncPreloadSavesCommand::AsyncPreloadSavesCommand(engine::di::Injector& injector)
    : _localSaveManagerService(injector.Get<LocalSaveManagerService>()),
      _localFilesService(injector.Get<LocalFilesService>()),
      _coroutineProviderService(injector.Get<CoroutineProviderService>()),
      _sceneLoaderUI(injector.TryGet<ISceneLoaderScreen>()),  // none without ui's loader screen
      // Core alone declares no records: nothing to preload, and a warning says so.
      _catalogue(injector.TryGet<SaveRecordCatalogue>()),
      _workers(_coroutineProviderService.GetRuntime().Workers()) {}

void AsyncPreloadSavesCommand::Execute() {
    Retain();
    SAVES_TOTAL = 0;
    SAVES_LOADING = 0;
    ACTIVE_LOADING = 0;
    if (!_catalogue) engine::log::Warning("CACHE :: no save record catalogue is bound; no save document is preloaded");
    // Each routine counts itself in its first step, so the waiting routine never sees a total of 0.
    if (_catalogue)
        for (const std::string& name : _catalogue->PreloadOrder())
            _coroutineProviderService.Run(LoadSave(name, _catalogue->Find(name)));
    _coroutineProviderService.Run(WaitForSaves());
}

engine::Routine AsyncPreloadSavesCommand::LoadSave(std::string name, const SaveCodec* codec) {
    ++SAVES_TOTAL;
    ++SAVES_LOADING;
    while (ACTIVE_LOADING >= MAX_ACTIVE_LOADING) co_await engine::NextFrame{};
    ++ACTIVE_LOADING;

    auto job = std::make_shared<LoadJob>();
    const engine::platform::TaskHandle task =
        _workers.Submit([job, files = &_localFilesService, name, codec] {
            try {
                const auto file = files->ReadJsonFile(LocalSaveManagerService::SAVES_SUB_FOLDER, name);
                if (!codec) return;
                // The first Get tries again and keeps the document aside on the main thread.
                if (file.unreadable) {
                    job->success = false;
                    return;
                }
                const std::string& text = file.text;  // nobody registered this record: read, but nothing to parse it as
                std::shared_ptr<ASaveData> record = codec->create();
                switch (codec->read(text, *record, nullptr)) {
                    case SaveJson::Result::Parsed: job->result = std::move(record); break;
                    case SaveJson::Result::Empty: break;
                    // The first Get reads it again and sets it aside on the main thread.
                    case SaveJson::Result::Rejected: job->success = false; break;
                }
            } catch (...) {
                job->success = false;
            }
        });
    FinishTaskOnExit finish(task);
    // A named wait: GCC 12 destroys a temporary awaited object with a non-trivial destructor twice.
    engine::WaitUntil untilDone{[task] { return task.IsDone(); }};
    co_await untilDone;

    if (job->success && !task.Failed() && job->result)
        _localSaveManagerService.PutToCache(name, std::move(job->result), *codec);
    --SAVES_LOADING;
    --ACTIVE_LOADING;
}

engine::Routine AsyncPreloadSavesCommand::WaitForSaves() {
    co_await PreloadProgress::WaitForAll(SAVES_LOADING, SAVES_TOTAL, ISceneLoaderScreen::GAME_LOADED, ISceneLoaderScreen::SAVES_LOADED, [this](float p) { ShowProgress(p); }, "Saves");
    Release();
}

void AsyncPreloadSavesCommand::ShowProgress(float progress) {
    if (_sceneLoaderUI) _sceneLoaderUI->SetSmoothProgress(progress);
}

}  // namespace campfire
