#pragma once

#include <memory>
#include <string>

#include "engine/di/Command.h"
#include "engine/routines/Routine.h"

namespace engine::di {
class Injector;
}
namespace engine::platform {
class ThreadPool;
}

namespace campfire {

class CoroutineProviderService;
class LocalFilesService;
class PreloadLanes;
class LocalSaveManagerService;
class ISceneLoaderScreen;
class SaveRecordCatalogue;
struct SaveCodec;

// Start-up: reads and parses the 26 save documents on worker threads, at most three at a time,
// the next starting the moment one ends; puts the records in the save cache on the main thread, moves the loading bar from
// GAME_LOADED to SAVES_LOADED, and releases the start sequence 0.15 s after the last one.
// A missing or unreadable document is left out; its first Get later makes the fresh record
// (and sets an unreadable document aside).
class AsyncPreloadSavesCommand : public engine::di::Command {
public:
    static constexpr int MAX_ACTIVE_LOADING = 3;

    explicit AsyncPreloadSavesCommand(engine::di::Injector& injector);
    ~AsyncPreloadSavesCommand() override;

    void Execute() override;

    // Documents started, documents not finished yet, documents being read or parsed now (or
    // queued for a lane that is at work).
    int SavesTotal() const { return SAVES_TOTAL; }
    int SavesLoading() const { return SAVES_LOADING; }
    int ActiveLoading() const;

protected:
    // Moves the loading bar smoothly; nothing when there is no loading screen.
    virtual void ShowProgress(float progress);

private:
    engine::Routine LoadSave(std::string name, const SaveCodec* codec);
    engine::Routine WaitForSaves();

    LocalSaveManagerService& _localSaveManagerService;
    LocalFilesService& _localFilesService;
    CoroutineProviderService& _coroutineProviderService;
    ISceneLoaderScreen* _sceneLoaderUI;
    SaveRecordCatalogue* _catalogue;
    engine::platform::ThreadPool& _workers;

    int SAVES_TOTAL = 0;
    int SAVES_LOADING = 0;
    std::shared_ptr<PreloadLanes> _lanes;
};

}  // namespace campfire
