#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "progression/tutorial/TutorialModelSave.h"

namespace engine {
class SceneObject;
namespace platform {
class Preferences;
}
}  // namespace engine

namespace campfire {

class ATutorial;
class ATutorialHelper;
class TutorialMarker;
class UIButtonComponent;

// The catalogue of tutorials, which one runs, which are done. While a tutorial runs saves are
// locked: its start writes every cached record and blocks writing, its end unblocks and writes
// them all, so a game killed during a tutorial comes back to the state at its start.
class TutorialModel : public ASavableModel<TutorialModelSave> {
public:
    static constexpr const char* TutorAnalyticsSendPrefsKey = "TutorAnalyticsSendingData";

    explicit TutorialModel(engine::di::Injector& injector);
    ~TutorialModel() override;

    // The catalogue, in its order: the tutorial that starts by itself, the ones started by
    // their conditions, and the conditions.
    static const std::vector<eTutorials>& AutoTutors();
    static const std::vector<eTutorials>& TriggeredTutors();
    static const std::vector<eTutorials>& TutorialHelpers();

    bool IsTutorialCompleted(eTutorials tutorial) const;
    bool IsAnyTutorialRunning() const { return _activeTutorial != nullptr; }
    ATutorial* CurrentTutorial() const { return _activeTutorial; }
    eTutorials CurrentTutorialRunning() const;
    bool IsTutorialActive(eTutorials tutorial) const;
    eTutorials GetNextTutorialToStart() const;
    bool IsAllTutorialsCompleted() const;
    // Whether the game has a script for the tutorial (a tutorial without one never starts).
    bool HasScript(eTutorials id) const;
    bool IsCinematicFinished() const { return SaveData->IsCinematicFinished; }
    bool DialogsDisabled() const { return SaveData->DialogsDisabled; }
    bool IsSpeedUpPointerShowed() const { return SaveData->IsSpeedUpPointerShowed; }
    eTutorials LastActiveTutorial() const { return SaveData->LastActiveTutorial; }
    bool IsBiggerThanLastAnalyticsStep(int index) const;

    // Once per process: the first tutorial, a restart of an interrupted one, the start
    // conditions and the first of them that holds.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // When not completed and none runs.
    void StartTutorial(eTutorials id);
    // Writes the cinematic's flag at once, through a lock that then stays as it was.
    void FinishCinematic();
    void CompleteTutorial(eTutorials id);
    // Cheats: the auto tutorial only, or every one (the running one ended).
    void CompleteAllTutorials(bool completeOnlyAuto);
    // Ends the running tutorial at once and gives the game back: time, input, HUD, camera.
    void CompleteCurrentActiveTutorial();
    void CheckSpeedUpPointer();

    void SetDialogsDisabled() { SaveData->DialogsDisabled = true; }
    void SetSpeedUpPointerShowed() { SaveData->IsSpeedUpPointerShowed = true; }
    void SetLastAnalyticsStepSend(int index);

    TutorialMarker& AddTutorialMarkerComponent(engine::SceneObject& target, const std::string& marker);
    TutorialMarker& AddTutorialButtonMarkerComponent(engine::SceneObject& target, UIButtonComponent* button, const std::string& marker);

    // A starting tutorial becomes the running one.
    void SetActiveTutorial(ATutorial& tutorial);

    engine::Event<> OnInitialized;
    engine::Event<eTutorials> OnTutorialStarted;
    engine::Event<eTutorials> OnTutorialCompleted;
    engine::Event<> OnCinematicFinished;
    engine::Event<> OnCompleteTutorialsByCheats;

private:
    bool CheckStartNextAutoTutorial();
    void CheckStartActiveTutorialAfterRestart();
    void InitTutorialHelpers();
    void TryStartTutorialByHelpers();
    void CreateTutorialInstance(eTutorials id);
    void OnTutorialFinished(ATutorial& tutorial);
    void AddCompletion(eTutorials id);
    void CheckRanges();

    engine::di::Injector& _injector;
    engine::platform::Preferences* _preferences;
    ATutorial* _activeTutorial = nullptr;
    std::unique_ptr<ATutorial> _ownedActive;
    // Finished tutorials stay alive: their last step's call may still be on the stack.
    std::vector<std::unique_ptr<ATutorial>> _finished;
    std::vector<engine::Subscription> _tutorialSubscriptions;
    std::vector<std::unique_ptr<ATutorialHelper>> _helpers;
    bool _isInitialized = false;
    bool _blockedByActive = false;
};

}  // namespace campfire
