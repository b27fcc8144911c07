/*
 * Decides which tutorial runs and keeps the record of those done. Initialize tries the auto list,
 * then a tutorial that was cut short, then builds the helpers and asks them in turn. Starts go
 * through CreateTutorialInstance, which owns the script and listens for its end. SetActiveTutorial
 * makes a starting script the running one and locks the saves if the script requires it;
 * OnTutorialFinished lifts that lock, records the completion and looks for the next start. The
 * start paths check _activeTutorial first, so that one tutorial runs at a time.
 */
#include "progression/tutorial/TutorialModel.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/overlays/UiOverlayInputBlockerController.h"
#include "core/saves/SaveRangeCheck.h"
#include "core/settings/GameSettingsModel.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/platform/Preferences.h"
#include "progression/missions/ShowActiveMissionItemSignal.h"
#include "progression/tutorial/ATutorial.h"
#include "progression/tutorial/ATutorialHelper.h"
#include "progression/tutorial/ITutorialOfflineProgress.h"
#include "progression/tutorial/ITutorialScripts.h"
#include "progression/tutorial/TutorialUtilsModel.h"
#include "progression/tutorial/helpers/TutorialHelpersFactory.h"
#include "progression/tutorial/scripts/TutorialScripts.h"
#include "ui/hiders/ShowGameplayUISignal.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "ui/windows/WindowsService.h"
#include "world/camera/CameraController.h"

namespace campfire {

namespace {
std::string NameOf(eTutorials t) { return std::string(EnumInfo<eTutorials>::NameOf(t)); }

bool Contains(const std::vector<eTutorials>& list, eTutorials t) { return std::find(list.begin(), list.end(), t) != list.end(); }

// A catalogue a test binds wins over the game's own.
ITutorialScripts* ScriptsOf(engine::di::Injector& injector) {
    // With neither catalogue bound the result is null, and callers treat that as "no scripts".
    if (auto* bound = injector.TryGet<ITutorialScripts>()) return bound;
    return injector.TryGet<TutorialScripts>();
}
}  // namespace

const std::vector<eTutorials>& TutorialModel::AutoTutors() {
    static const std::vector<eTutorials> kAuto{eTutorials::T1_SurvivorsAssignment};
    return kAuto;
}

const std::vector<eTutorials>& TutorialModel::TriggeredTutors() {
    using T = eTutorials;
    // The order is a priority: helpers are built in this order and the first whose condition holds
    // wins. If T3 and T8 could both start, T3 does.
    static const std::vector<eTutorials> kTriggered{T::T2_ResourceSales,        T::T3_CraftUpgrades,    T::T4_SecondSurvivorAssignment,
                                                    T::T5_NightZone,            T::T6_FirstFight,       T::T7_NextRegionInfo,
                                                    T::T8_Gacha,                T::T9_RefineryIntroduction, T::T10_SlimesIntroduction,
                                                    T::T11_ShopIntroduction};
    return kTriggered;
}

const std::vector<eTutorials>& TutorialModel::TutorialHelpers() { return TriggeredTutors(); }

TutorialModel::TutorialModel(engine::di::Injector& injector)
    : ASavableModel(injector), _injector(injector), _preferences(injector.TryGet<engine::platform::Preferences>()) {
    // The device's store where the platform binds one, else the one analytics keeps.
    if (!_preferences)
        if (auto* analytics = injector.TryGet<AnalyticsManager>()) _preferences = &analytics->Preferences();
    SavesLoad();
    // Must follow SavesLoad, since it cleans the record that was just loaded.
    CheckRanges();
}

TutorialModel::~TutorialModel() {
    // The handlers capture this model, so they are dropped before the helpers are disposed and the
    // members go.
    _tutorialSubscriptions.clear();
    for (auto& helper : _helpers) helper->Dispose();
}

bool TutorialModel::IsTutorialCompleted(eTutorials tutorial) const {
    const auto& done = SaveData->CompletedTutorials;
    return std::any_of(done.begin(), done.end(), [tutorial](const TutorialInfo& t) { return t.TutorialType == tutorial; });
}

eTutorials TutorialModel::CurrentTutorialRunning() const {
    return _activeTutorial ? _activeTutorial->TutorialId() : eTutorials::Undefined;
}

bool TutorialModel::IsTutorialActive(eTutorials tutorial) const {
    // The first test matters for Undefined: with nothing running CurrentTutorialRunning returns
    // Undefined, and comparing alone would report Undefined as active.
    return IsAnyTutorialRunning() && CurrentTutorialRunning() == tutorial;
}

// Only asks, starts nothing. The auto tutorial is not considered, and before Initialize has built
// the helpers the answer is Undefined.
eTutorials TutorialModel::GetNextTutorialToStart() const {
    for (const auto& helper : _helpers)
        if (helper->CanStartTutorial()) return helper->TutorialType;
    return eTutorials::Undefined;
}

bool TutorialModel::IsAllTutorialsCompleted() const {
    for (eTutorials t : AutoTutors())
        if (!IsTutorialCompleted(t)) return false;
    for (eTutorials t : TriggeredTutors())
        if (!IsTutorialCompleted(t)) return false;
    return true;
}

// With no store or no stored step, any index counts as new. With 4 stored, 4 gives false and 5
// gives true.
bool TutorialModel::IsBiggerThanLastAnalyticsStep(int index) const {
    if (!_preferences || !_preferences->HasKey(TutorAnalyticsSendPrefsKey)) return true;
    return _preferences->GetInt(TutorAnalyticsSendPrefsKey) < index;
}

void TutorialModel::SetLastAnalyticsStepSend(int index) {
    if (_preferences) _preferences->SetInt(TutorAnalyticsSendPrefsKey, index);
}

void TutorialModel::Initialize() {
    if (_isInitialized) return;
    // The order gives the auto tutorial precedence: if it is running, the restart below does
    // nothing. The helpers are built after both, so a tutorial that completes inside its start
    // finds none to ask yet; the call after InitTutorialHelpers makes up for that.
    CheckStartNextAutoTutorial();
    CheckStartActiveTutorialAfterRestart();
    InitTutorialHelpers();
    TryStartTutorialByHelpers();
    CheckSpeedUpPointer();
    _isInitialized = true;
    OnInitialized.Raise();
}

bool TutorialModel::CheckStartNextAutoTutorial() {
    for (eTutorials id : AutoTutors()) {
        if (IsAnyTutorialRunning()) return false;
        // A completed tutorial is passed over, so the first unfinished one in the list is taken.
        if (IsTutorialCompleted(id)) continue;
        CreateTutorialInstance(id);
        return true;
    }
    return false;
}

void TutorialModel::CheckStartActiveTutorialAfterRestart() {
    // The night-zone and first-fight situations may be gone: those wait for their conditions.
    const eTutorials last = SaveData->LastActiveTutorial;
    if (last == eTutorials::T5_NightZone || last == eTutorials::T6_FirstFight) return;
    // LastActiveTutorial stays set after completion, so StartTutorial's own check is what keeps a
    // finished tutorial from running again. With T3 last and unfinished, T3 starts anew; T1 is not
    // in this list, as the auto pass covers it.
    if (Contains(TriggeredTutors(), last)) StartTutorial(last);
}

void TutorialModel::InitTutorialHelpers() {
    auto* scripts = ScriptsOf(_injector);
    for (eTutorials id : TutorialHelpers()) {
        if (IsTutorialCompleted(id)) continue;
        // A script's own condition first (tests), else the game's.
        std::unique_ptr<ATutorialHelper> helper = scripts ? scripts->CreateHelper(id) : nullptr;
        if (!helper) helper = TutorialHelpersFactory::Create(id);
        // A tutorial without a condition gets no helper and can start only through a direct
        // StartTutorial call or the restart.
        if (!helper) continue;
        helper->Inject(_injector);
        helper->TutorialType = id;
        helper->Init();
        _helpers.push_back(std::move(helper));
    }
}

void TutorialModel::TryStartTutorialByHelpers() {
    for (const auto& helper : _helpers)
        if (helper->CanStartTutorial()) {
            helper->StartTutorial();
            // Stops at the first start; going on would ask later helpers while a tutorial may
            // already be running.
            return;
        }
}

void TutorialModel::CheckSpeedUpPointer() {
    if (SaveData->IsSpeedUpPointerShowed) return;
    // Reaching T2, finished or not, counts as having seen the hint. Once true the flag is not
    // recomputed.
    SaveData->IsSpeedUpPointerShowed =
        IsTutorialCompleted(eTutorials::T2_ResourceSales) || SaveData->LastActiveTutorial == eTutorials::T2_ResourceSales;
}

void TutorialModel::StartTutorial(eTutorials id) {
    if (IsTutorialCompleted(id) || IsAnyTutorialRunning()) return;
    // Rejects Undefined and any value outside both lists before a script is looked for.
    if (!Contains(AutoTutors(), id) && !Contains(TriggeredTutors(), id)) return;
    CreateTutorialInstance(id);
}

bool TutorialModel::HasScript(eTutorials id) const {
    auto* scripts = ScriptsOf(_injector);
    // Builds a tutorial just to see whether there is one; it is destroyed at the end of this
    // statement, never injected or started.
    return scripts && scripts->CreateTutorial(id) != nullptr;
}

void TutorialModel::CreateTutorialInstance(eTutorials id) {
    auto* scripts = ScriptsOf(_injector);
    std::unique_ptr<ATutorial> tutorial = scripts ? scripts->CreateTutorial(id) : nullptr;
    if (!tutorial) {
        engine::log::Info("TUTORIAL :: " + NameOf(id) + " has no script; it does not start");
        return;
    }
    ATutorial& t = *tutorial;
    t.Inject(_injector);
    t.Model = this;
    // Heard before it starts: a script whose steps all end at once completes inside its start.
    _tutorialSubscriptions.push_back(t.OnTutorialComplete.Subscribe([this](ATutorial& done) { OnTutorialFinished(done); }));
    // Ownership is taken before the start because completion inside it moves the script from
    // _ownedActive to _finished. This assignment destroys whatever was held before, so callers
    // first make sure nothing runs.
    _ownedActive = std::move(tutorial);
    t.StartTutorialAwaiter();
    // Another tutorial ran (or it already ended): this one is not the running one.
    if (_activeTutorial != &t && _ownedActive.get() == &t) _finished.push_back(std::move(_ownedActive));
}

void TutorialModel::SetActiveTutorial(ATutorial& tutorial) {
    if (_activeTutorial == &tutorial) return;
    const eTutorials id = tutorial.TutorialId();
    _activeTutorial = &tutorial;
    // Set before the records are written, so the state on disk names this tutorial and a restart
    // can find it. The lock comes last, as it would hold back these very writes.
    SaveData->LastActiveTutorial = tutorial.TutorialType();
    if (auto* offline = _injector.TryGet<ITutorialOfflineProgress>()) offline->SaveLastExitDateTime();
    _localSaveManagerService.UpdateAllLoadedSaves();
    // Remembered so that OnTutorialFinished lifts only a lock placed here.
    _blockedByActive = tutorial.RequireLockedSaves();
    if (_blockedByActive) _localSaveManagerService.BlockSaves();
    OnTutorialStarted.Raise(id);
}

void TutorialModel::OnTutorialFinished(ATutorial& tutorial) {
    if (&tutorial != _activeTutorial) return;
    const eTutorials id = tutorial.TutorialId();
    // Unblocked first, or the writes below would not reach the disk.
    if (_blockedByActive) _localSaveManagerService.UnblockSaves();
    _blockedByActive = false;
    _localSaveManagerService.UpdateAllLoadedSaves();
    AddCompletion(id);
    // Resets the step counter, so the next tutorial's step 0 counts as new again.
    SetLastAnalyticsStepSend(-1);
    ImmediateSave();
    // Cleared before the event and the search for the next tutorial, because both
    // CheckStartNextAutoTutorial and StartTutorial refuse while one is running.
    _activeTutorial = nullptr;
    if (_ownedActive.get() == &tutorial) _finished.push_back(std::move(_ownedActive));
    OnTutorialCompleted.Raise(id);
    if (!CheckStartNextAutoTutorial()) TryStartTutorialByHelpers();
}

void TutorialModel::AddCompletion(eTutorials id) {
    if (!IsTutorialCompleted(id)) SaveData->CompletedTutorials.push_back(TutorialInfo{id});
}

void TutorialModel::FinishCinematic() {
    // The flag must reach the disk even while a tutorial holds the saves; the hold stays as it
    // was, so a game without a running tutorial is not left unable to save.
    const bool wasBlocked = _localSaveManagerService.IsSaveBlocked();
    _localSaveManagerService.UnblockSaves();
    SaveData->IsCinematicFinished = true;
    ImmediateSave();
    if (wasBlocked) _localSaveManagerService.BlockSaves();
    OnCinematicFinished.Raise();
}

// Only records the completion: no event is raised, and a running tutorial is not ended.
void TutorialModel::CompleteTutorial(eTutorials id) {
    AddCompletion(id);
    SavesUpdate();
}

void TutorialModel::CompleteAllTutorials(bool completeOnlyAuto) {
    // The running tutorial is left out of both loops and dealt with last. With T3 running and
    // nothing done, the other ten are entered first, so when T3 ends no auto tutorial is left to
    // start.
    const eTutorials running = _activeTutorial ? _activeTutorial->TutorialType() : eTutorials::Undefined;
    for (eTutorials id : AutoTutors())
        if (id != running) AddCompletion(id);
    if (completeOnlyAuto) return;
    for (eTutorials id : TriggeredTutors())
        if (id != running) AddCompletion(id);
    // The completions reach the disk also when no tutorial was running.
    SavesUpdate();
    CompleteCurrentActiveTutorial();
    OnCompleteTutorialsByCheats.Raise();
}

void TutorialModel::CompleteCurrentActiveTutorial() {
    if (!_activeTutorial) return;
    // Held as a reference because finishing clears _activeTutorial; the script itself lives on in
    // _finished.
    ATutorial& active = *_activeTutorial;
    active.Reset();
    active.Complete();
    // Each system is optional here: one that is not bound is skipped and the rest are still
    // restored.
    if (auto* utils = _injector.TryGet<TutorialUtilsModel>()) utils->HideAll();
    if (auto* settings = _injector.TryGet<GameSettingsModel>()) settings->PauseGame(false);
    if (auto* hud = _injector.TryGet<ShowGameplayUISignal>()) hud->Dispatch(true, true);
    if (auto* mission = _injector.TryGet<ShowActiveMissionItemSignal>()) mission->Dispatch(true);
    if (auto* blocker = _injector.TryGet<UiOverlayInputBlockerController>()) blocker->Unblock();
    if (auto* camera = _injector.TryGet<CameraController>()) {
        camera->FocusStop(false, false);
        camera->FollowStop();
    }
    if (auto* windows = _injector.TryGet<WindowsService>()) windows->CloseAllWindows(true);
    ImmediateSave();
}

TutorialMarker& TutorialModel::AddTutorialMarkerComponent(engine::SceneObject& target, const std::string& marker) {
    return TutorialMarkers::AddMarker(target, marker);
}

TutorialMarker& TutorialModel::AddTutorialButtonMarkerComponent(engine::SceneObject& target, UIButtonComponent* button,
                                                                 const std::string& marker) {
    return TutorialMarkers::AddButtonMarker(target, button, marker);
}

// Only tutorials the game has: an unknown last one counts as none, and an unknown or repeated
// completed entry is left out.
void TutorialModel::CheckRanges() {
    SaveRangeCheck check("TutorialModelSave");
    check.Member("active", SaveData->LastActiveTutorial, eTutorials::Undefined);
    std::vector<eTutorials> seen;
    // The predicate shares one "seen" list by reference, so the first entry of a type stays and
    // repeats go: T2, T3, T2 becomes T2, T3 with one reported. An Undefined entry is dropped even
    // though the enum names it.
    std::erase_if(SaveData->CompletedTutorials, [&](const TutorialInfo& t) {
        const auto known = EnumInfo<eTutorials>::Entries();
        const bool named = std::any_of(known.begin(), known.end(), [&](const EnumEntry& e) {
            return e.value == static_cast<std::int64_t>(t.TutorialType);
        });
        if (named && t.TutorialType != eTutorials::Undefined && std::find(seen.begin(), seen.end(), t.TutorialType) == seen.end()) {
            seen.push_back(t.TutorialType);
            return false;
        }
        check.LeftOut("TutorialType", std::to_string(static_cast<std::int64_t>(t.TutorialType)));
        return true;
    });
    // Saves are updated only when something was corrected.
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
