#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "survivors/SurvivorsCraftUpgradeEffects.h"
#include "survivors/SurvivorsModelSave.h"

namespace campfire {

class ITutorialProgress;

// The castaways: who is unlocked, their levels, who waits for the campfire's light or for the
// dialog that spawns them, and who stands in the night zone.
class SurvivorsModel : public ASavableModel<SurvivorsModelSave> {
public:
    explicit SurvivorsModel(engine::di::Injector& injector);

    // The saved survivor with that id, or null.
    Survivor* FindSurvivor(std::int32_t id) const;
    // A survivor the map knows of is added, locked, when the save does not have it yet.
    Survivor& EnsureSurvivor(std::int32_t id, std::int32_t level = 1);

    // Average level of the unlocked survivors, rounded to nearest with halves to even (1 when
    // none), and their highest level (at least 1).
    std::pair<std::int32_t, std::int32_t> GetAvargeSurvivorLevel() const;
    std::int32_t GetUnlockedSurvivorsCount() const;
    // Upgrade prices come with the survivors' upgrade configuration; until then 0.
    double GetAvargeUpgradePrice() const { return 0.0; }

    // Nothing for an unknown or already unlocked survivor. Unlocked by the campfire, it waits
    // for its unlock dialog before it spawns.
    void UnlockSurvivor(std::int32_t survivorId, bool unlockedByCampfire);
    // Free to act on the map: unlocked and not waiting to be spawned.
    bool IsSurvivorAlive(std::int32_t survivorId) const;

    void SetSurvivorDangerZoneStatus(std::int32_t survivorId, bool value);
    const std::vector<std::int32_t>& SurvivorsInDangerZone() const { return _inDangerZone; }

    void SetCantSpawnSurvivor(bool value) { _cantSpawnSurvivor = value; }
    bool CantSpawnSurvivor() const { return _cantSpawnSurvivor; }
    void SetNewCampfireLevel();

    // Survivors unlocked by the campfire whose dialogs and spawns are still to come.
    bool WaitingForSurvivorsSpawn() const { return !_pendingSpawns.empty(); }
    const std::deque<std::int32_t>& PendingSpawns() const { return _pendingSpawns; }
    // The dialog of the first waiting survivor ran: it spawns. When none is left the hold on
    // spawning is lifted.
    void CompleteNextSurvivorSpawn();

    void SetFinishSurvivorMapUnlock();

    SurvivorsCraftUpgradeEffects CraftUpgradeEffects;

    engine::Event<Survivor*> OnSurvivorUnlocked;
    engine::Event<Survivor*> OnSurvivorInDangerZone;
    engine::Event<Survivor*> OnSurvivorUnlockDialogQueued;
    engine::Event<Survivor*> OnSurvivorSpawned;
    engine::Event<Survivor*> OnFinishSurvivorMapUnlock;

private:
    ITutorialProgress* _tutorials = nullptr;
    std::vector<std::int32_t> _inDangerZone;
    std::deque<std::int32_t> _pendingSpawns;
    std::int32_t _lastUnlockedByCampfire = -1;
    bool _cantSpawnSurvivor = false;
};

}  // namespace campfire
