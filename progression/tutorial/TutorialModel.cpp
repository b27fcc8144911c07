#include "progression/tutorial/TutorialModel.h"

#include <algorithm>

#include "core/saves/SaveRangeCheck.h"
#include "engine/log/Log.h"
#include "progression/tutorial/ATutorialHelper.h"

namespace campfire {

TutorialModel::TutorialModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    CheckRanges();
}

TutorialModel::~TutorialModel() = default;

void TutorialModel::FinishCinematic() {
    // Saves may be held while a tutorial runs; this one write goes through, and the hold stays
    // as it was.
    const bool wasBlocked = _localSaveManagerService.IsSaveBlocked();
    _localSaveManagerService.UnblockSaves();
    SaveData->IsCinematicFinished = true;
    ImmediateSave();
    if (wasBlocked) _localSaveManagerService.BlockSaves();
    OnCinematicFinished.Raise();
}

void TutorialModel::Initialize() {
    if (!IsCinematicFinished()) {
        if (!_waitForCinematic)
            _waitForCinematic = OnCinematicFinished.Subscribe([this] {
                _waitForCinematic.Reset();
                Initialize();
            });
        return;
    }
    _initialized = true;
    // A tutorial that was running when the game closed starts again from its beginning.
    if (IsAnyTutorialRunning()) {
        if (auto* running = FindHelper(SaveData->LastActiveTutorial)) StartTutorial(*running);
        return;
    }
    if (auto* next = FindHelper(GetNextTutorialToStart())) StartTutorial(*next);
}

bool TutorialModel::IsTutorialCompleted(eTutorials tutorial) const {
    const auto& done = SaveData->CompletedTutorials;
    return std::any_of(done.begin(), done.end(), [tutorial](const TutorialInfo& t) { return t.TutorialType == tutorial; });
}

bool TutorialModel::IsAnyTutorialRunning() const {
    const eTutorials last = SaveData->LastActiveTutorial;
    return last != eTutorials::Undefined && !IsTutorialCompleted(last);
}

eTutorials TutorialModel::CurrentTutorialRunning() const {
    return IsAnyTutorialRunning() ? SaveData->LastActiveTutorial : eTutorials::Undefined;
}

eTutorials TutorialModel::GetNextTutorialToStart() const {
    for (const auto& helper : _helpers)
        if (!IsTutorialCompleted(helper->Tutorial()) && helper->CanStart()) return helper->Tutorial();
    return eTutorials::Undefined;
}

void TutorialModel::RegisterHelper(std::shared_ptr<ATutorialHelper> helper) {
    if (!helper) return;
    if (FindHelper(helper->Tutorial())) {
        engine::log::Warning("TUTORIAL :: a helper for " + std::string(EnumInfo<eTutorials>::NameOf(helper->Tutorial())) +
                             " is already registered; the second is ignored");
        return;
    }
    _helpers.push_back(std::move(helper));
}

void TutorialModel::StartTutorial(ATutorialHelper& helper) {
    SaveData->LastActiveTutorial = helper.Tutorial();
    _localSaveManagerService.UpdateAllLoadedSaves();
    if (helper.BlocksSaves()) {
        _localSaveManagerService.BlockSaves();
        _blockedByTutorial = true;
    }
    OnTutorialStarted.Raise(helper.Tutorial());
    helper.Begin();
}

void TutorialModel::CompleteActiveTutorial() {
    const eTutorials done = CurrentTutorialRunning();
    if (done == eTutorials::Undefined) return;
    SaveData->CompletedTutorials.push_back(TutorialInfo{done});
    if (_blockedByTutorial) {
        _localSaveManagerService.UnblockSaves();
        _blockedByTutorial = false;
    }
    _localSaveManagerService.UpdateAllLoadedSaves();
    OnTutorialCompleted.Raise(done);
    if (_initialized)
        if (auto* next = FindHelper(GetNextTutorialToStart())) StartTutorial(*next);
}

void TutorialModel::CompleteAllTutorialsByCheats() {
    for (const auto& entry : EnumInfo<eTutorials>::Entries()) {
        const auto t = static_cast<eTutorials>(entry.value);
        if (t != eTutorials::Undefined && !IsTutorialCompleted(t)) SaveData->CompletedTutorials.push_back(TutorialInfo{t});
    }
    SavesUpdate();
    OnCompleteTutorialsByCheats.Raise();
}

ATutorialHelper* TutorialModel::FindHelper(eTutorials tutorial) const {
    if (tutorial == eTutorials::Undefined) return nullptr;
    for (const auto& helper : _helpers)
        if (helper->Tutorial() == tutorial) return helper.get();
    return nullptr;
}

// Only tutorials the game has: an unknown last one counts as none, and an unknown or repeated
// completed entry is left out.
void TutorialModel::CheckRanges() {
    if (SaveData->FreshSave) return;
    SaveRangeCheck check("TutorialModelSave");
    check.Member("active", SaveData->LastActiveTutorial, eTutorials::Undefined);
    std::vector<eTutorials> seen;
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
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
