#include "survivors/SurvivorsModel.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "core/tutorial/ITutorialProgress.h"

namespace campfire {

SurvivorsModel::SurvivorsModel(engine::di::Injector& injector) : ASavableModel(injector) {
    SavesLoad();
    _tutorials = injector.TryGet<ITutorialProgress>();  // none: no tutorial is done
    // A broken record may carry empty entries; they are dropped, not dereferenced.
    std::erase_if(SaveData->Survivors, [](const auto& s) { return !s; });
    for (const auto& s : SaveData->Survivors)
        if (s->SpawnLocked) _pendingSpawns.push_back(s->Id);
}

Survivor* SurvivorsModel::FindSurvivor(std::int32_t id) const {
    for (const auto& s : SaveData->Survivors)
        if (s->Id == id) return s.get();
    return nullptr;
}

Survivor& SurvivorsModel::EnsureSurvivor(std::int32_t id, std::int32_t level) {
    if (Survivor* s = FindSurvivor(id)) return *s;
    auto s = std::make_shared<Survivor>();
    s->Id = id;
    s->Level = std::max(level, 1);
    SaveData->Survivors.push_back(s);
    SavesUpdate();
    return *s;
}

std::pair<std::int32_t, std::int32_t> SurvivorsModel::GetAvargeSurvivorLevel() const {
    double sum = 0;
    int count = 0;
    std::int32_t highest = 1;
    for (const auto& s : SaveData->Survivors) {
        if (s->State != eSurvivorState::Unlocked) continue;
        sum += s->Level;
        ++count;
        highest = std::max(highest, s->Level);
    }
    if (count == 0) return {1, highest};
    // The default rounding mode rounds exact halves to even.
    return {static_cast<std::int32_t>(std::nearbyint(sum / count)), highest};
}

std::int32_t SurvivorsModel::GetUnlockedSurvivorsCount() const {
    return static_cast<std::int32_t>(std::count_if(SaveData->Survivors.begin(), SaveData->Survivors.end(),
                                                   [](const auto& s) { return s->State == eSurvivorState::Unlocked; }));
}

void SurvivorsModel::UnlockSurvivor(std::int32_t survivorId, bool unlockedByCampfire) {
    Survivor* s = FindSurvivor(survivorId);
    if (!s || s->State == eSurvivorState::Unlocked) return;
    s->State = eSurvivorState::Unlocked;
    OnSurvivorUnlocked.Raise(s);
    SavesUpdate();
    if (unlockedByCampfire) {
        s->SpawnLocked = true;
        s->UnlockedByCampfire = true;
        _lastUnlockedByCampfire = s->Id;
        _pendingSpawns.push_back(s->Id);
        OnSurvivorUnlockDialogQueued.Raise(s);
    }
}

bool SurvivorsModel::IsSurvivorAlive(std::int32_t survivorId) const {
    const Survivor* s = FindSurvivor(survivorId);
    return s && s->State == eSurvivorState::Unlocked && !s->SpawnLocked;
}

void SurvivorsModel::SetSurvivorDangerZoneStatus(std::int32_t survivorId, bool value) {
    auto it = std::find(_inDangerZone.begin(), _inDangerZone.end(), survivorId);
    if (!value) {
        if (it != _inDangerZone.end()) _inDangerZone.erase(it);
        return;
    }
    if (it != _inDangerZone.end()) return;
    _inDangerZone.push_back(survivorId);
    const bool tutorialDone = _tutorials && _tutorials->IsTutorialCompleted(eTutorials::T5_NightZone);
    if (!tutorialDone) OnSurvivorInDangerZone.Raise(FindSurvivor(survivorId));
}

void SurvivorsModel::SetNewCampfireLevel() {
    ++SaveData->LastCampfireLevel;
    SavesUpdate();
}

void SurvivorsModel::CompleteNextSurvivorSpawn() {
    if (_pendingSpawns.empty()) return;
    const std::int32_t id = _pendingSpawns.front();
    _pendingSpawns.pop_front();
    if (Survivor* s = FindSurvivor(id)) {
        s->SpawnLocked = false;
        SavesUpdate();
        OnSurvivorSpawned.Raise(s);
    }
    if (_pendingSpawns.empty()) _cantSpawnSurvivor = false;
}

void SurvivorsModel::SetFinishSurvivorMapUnlock() { OnFinishSurvivorMapUnlock.Raise(FindSurvivor(_lastUnlockedByCampfire)); }

}  // namespace campfire
