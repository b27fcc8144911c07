#pragma once

#include <memory>
#include <vector>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "progression/tutorial/TutorialModelSave.h"

namespace campfire {

class ATutorialHelper;

// Which tutorials are done and which runs; the opening cutscene's flag.
class TutorialModel : public ASavableModel<TutorialModelSave> {
public:
    explicit TutorialModel(engine::di::Injector& injector);
    ~TutorialModel() override;

    bool IsCinematicFinished() const { return SaveData->IsCinematicFinished; }
    // Writes the record at once: the next start must not replay the cutscene.
    void FinishCinematic();

    // Starts the first registered tutorial that can start. While the cutscene is not finished
    // it waits for it.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    bool IsTutorialCompleted(eTutorials tutorial) const;
    // The last started tutorial runs until it is among the completed ones.
    bool IsAnyTutorialRunning() const;
    eTutorials CurrentTutorialRunning() const;
    eTutorials GetNextTutorialToStart() const;

    // Helpers are asked in the order they were registered.
    void RegisterHelper(std::shared_ptr<ATutorialHelper> helper);
    // The active tutorial is done: stored, saved, cleared, then the next one may start.
    void CompleteActiveTutorial();
    // Debug option: every tutorial at once.
    void CompleteAllTutorialsByCheats();

    // The gathering bar's speed-up hint shows in one gathering run only.
    bool IsSpeedUpPointerShowed() const { return SaveData->IsSpeedUpPointerShowed; }
    void SetSpeedUpPointerShowed() {
        if (SaveData->IsSpeedUpPointerShowed) return;
        SaveData->IsSpeedUpPointerShowed = true;
        SavesUpdate();
    }

    engine::Event<> OnCinematicFinished;
    engine::Event<eTutorials> OnTutorialStarted;
    engine::Event<eTutorials> OnTutorialCompleted;
    engine::Event<> OnCompleteTutorialsByCheats;

private:
    void CheckRanges();
    void StartTutorial(ATutorialHelper& helper);
    ATutorialHelper* FindHelper(eTutorials tutorial) const;

    std::vector<std::shared_ptr<ATutorialHelper>> _helpers;
    bool _initialized = false;
    bool _blockedByTutorial = false;
    engine::Subscription _waitForCinematic;
};

}  // namespace campfire
