#include "core/preload/AsyncPreloadSavesCommand.h"
#include "core/preload/PreloadProgress.h"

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
#include "core/preload/PreloadLanes.h"

namespace campfire {

namespace {

// What one document's work writes; the main thread reads it only once the document is done.
struct LoadJob {
    std::shared_ptr<ASaveData> result;
    bool success = true;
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

AsyncPreloadSavesCommand::~AsyncPreloadSavesCommand() = default;

int AsyncPreloadSavesCommand::ActiveLoading() const { return _lanes ? _lanes->Active() : 0; }

void AsyncPreloadSavesCommand::Execute() {
    Retain();
    SAVES_TOTAL = 0;
    SAVES_LOADING = 0;
    // Shared with the routines: the last one to go waits for the documents still being read.
    _lanes = std::make_shared<PreloadLanes>(_workers, MAX_ACTIVE_LOADING);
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
    // The lanes keep three documents in flight and start the next the moment one ends; the
    // frames only collect what is done.
    const std::shared_ptr<PreloadLanes> lanes = _lanes;
    auto job = std::make_shared<LoadJob>();
    const auto document = lanes->Add([job, files = &_localFilesService, name, codec] {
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
    });
    // A named wait: GCC 12 destroys a temporary awaited object with a non-trivial destructor twice.
    engine::WaitUntil untilDone{[document] { return document->Done(); }};
    co_await untilDone;

    if (job->success && document->error.empty() && job->result)
        _localSaveManagerService.PutToCache(name, std::move(job->result), *codec);
    --SAVES_LOADING;
}

engine::Routine AsyncPreloadSavesCommand::WaitForSaves() {
    co_await PreloadProgress::WaitForAll(SAVES_LOADING, SAVES_TOTAL, ISceneLoaderScreen::GAME_LOADED, ISceneLoaderScreen::SAVES_LOADED, [this](float p) { ShowProgress(p); }, "Saves");
    Release();
}

void AsyncPreloadSavesCommand::ShowProgress(float progress) {
    if (_sceneLoaderUI) _sceneLoaderUI->SetSmoothProgress(progress);
}

}  // namespace campfire
