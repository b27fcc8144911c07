#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/SurvivorJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorCraftUpgradeEffects.h"
#include "survivors/SurvivorsModelSave.h"

namespace campfire {

class AudioService;
class ISurvivorCarouselBonuses;
class ISurvivorGearBonuses;
class ISurvivorStatMultipliers;
class ISurvivorUnlockDialogs;
class ITutorialProgress;
class LocalConfigsService;
class ResourcesModel;
class StorageModel;

// The castaways: one Survivor per configured survivor, built at start from "SurvivorsList" and
// the save. Unlocks them, runs the queue of unlock dialogs before the freed ones spawn, answers
// the windows', rewards' and offline income's questions and keeps the night-zone list.
class SurvivorsModel : public ASavableModel<SurvivorsModelSave> {
public:
    static constexpr int kProcessingTimeAbilityUnlockLevel = 3;
    static constexpr float kUnlockDialogDelay = 7.f;
    static constexpr float kSpawnDelayAfterDialogs = 1.15f;

    explicit SurvivorsModel(engine::di::Injector& injector);
    ~SurvivorsModel() override;

    // Unlocking and spawning.
    void UnlockSurvivor(std::int32_t survivorId, bool unlockedByCampfire);
    void TryStartUnlockDialog(Survivor& survivor);
    void StartUnlockDialog(Survivor& survivor);
    void UnlockSurvivorSpawnAfterDialog(std::int32_t survivorId);
    void WaitForSpawn();
    void SetCantSpawnSurvivor(bool value) { _cantSpawnSurvivor = value; }
    bool CantSpawnSurvivor() const { return _cantSpawnSurvivor; }
    bool WaitingForSurvivorsSpawn() const { return _waitingForSurvivorsSpawn; }
    void SetCantUnlockSurvivorByAnimation(std::int32_t survivorId, bool value);
    bool CantUnlockSurvivorByAnimation(std::int32_t survivorId) const;
    void SetSurvivorFinishedUnlockAnimation(std::int32_t survivorId) { OnSurvivorFinishedUnlockAnimation.Raise(survivorId); }
    void SetNewCampfireLevel();
    void SetFinishSurvivorMapUnlock();

    // Queries.
    const std::vector<std::unique_ptr<Survivor>>& Survivors() const { return _survivors; }
    Survivor* GetSurvivor(std::int32_t id) const;
    bool IsSurvivorUnlocked(std::int32_t id) const;
    // Free to act on the map: unlocked and not waiting for its unlock dialog.
    bool IsSurvivorAlive(std::int32_t survivorId) const;
    std::vector<Survivor*> GetUnlockedSurvivors() const;
    std::vector<Survivor*> GetLockedSurvivors() const;
    std::vector<Survivor*> GetUnassignedSurvivors() const;
    std::vector<Survivor*> GetAssignedSurvivorsToAnotherResource(eResourceItem resource) const;
    int GetAssignedSurvivorsCount() const;
    int GetUnlockedSurvivorsCount() const;
    // Rounded average level (halves to even) and highest level of the unlocked; (1, 1) when none.
    std::pair<std::int32_t, std::int32_t> GetAvargeSurvivorLevel() const;
    // Mean over the unlocked of their next capacity and gathering prices halved; none when
    // nobody is unlocked.
    std::optional<double> GetAvargeUpgradePrice() const;
    double GetSurvivorsMaxUpgradeAbilityPrice(eSurvivorAbility ability) const;
    bool CanUpgradeProcessingTime() const { return SaveData->LastCampfireLevel >= kProcessingTimeAbilityUnlockLevel; }
    bool CanUpgradeSurvivor(const Survivor& survivor) const;
    bool CanUpgradeAnySurvivor() const;
    double CalculateResourceRateFormula(eResourceItem resource) const;
    std::int32_t GetNextSurvivorId(const Survivor& active) const;
    std::int32_t GetPrevSurvivorId(const Survivor& active) const;
    // Requests the survivor upgrade window on the next (or previous) survivor by id, with its unit.
    void OpenNextSurvivorWindow(const Survivor& active, bool isNext);

    // The night zone.
    void SetSurvivorDangerZoneStatus(std::int32_t survivorId, bool value);
    bool HasSurvivorsInDangerZone() const { return !_inDangerZone.empty(); }
    std::int32_t GetSurvivorInDangerZone() const { return _inDangerZone.empty() ? 0 : _inDangerZone.front(); }
    const std::vector<std::int32_t>& SurvivorsInDangerZone() const { return _inDangerZone; }

    float SpeedUpCoefficient() const { return _speedUpCoefficient; }
    void UpdateSpeedUpCoefficient(float value) { _speedUpCoefficient = value; }

    // Relays of every survivor's events.
    void SurvivorLevelUp();
    void SurvivorUpdateAssignStatus();
    void SurvivorAbilityUpgraded();

    // Written half a second later, as every change of a survivor is.
    void ScheduleSave() { SavesUpdate(); }

    SurvivorCraftUpgradeEffects CraftUpgradeEffects;

    engine::Event<Survivor*> OnSurvivorUnlocked;
    engine::Event<> OnSurvivorLevelUp;
    engine::Event<> OnSurvivorUpdateAssignStatus;
    engine::Event<Survivor*> OnFinishSurvivorMapUnlock;
    engine::Event<Survivor*> OnSurvivorInDangerZone;
    engine::Event<std::int32_t> OnSurvivorFinishedUnlockAnimation;
    engine::Event<> OnSurvivorAbilityUpgraded;

private:
    void InitData(LocalConfigsService& configs);
    void CheckRanges();
    void CheckSaves();
    void CreateSurvivors(engine::di::Injector& injector);
    void IndexSurvivors();
    void CheckAbilitiesSave();
    void SettleAssignments();
    const SurvivorJson* ConfigOf(std::int32_t id) const;

    std::vector<SurvivorJson> _config;
    std::vector<std::unique_ptr<Survivor>> _survivors;
    // The survivors by id from _byIdFirst on, the first of each id as a search of _survivors
    // finds it: ids are small and dense, and the units ask for theirs every frame.
    std::vector<Survivor*> _byId;
    std::int32_t _byIdFirst = 0;
    std::vector<engine::Subscription> _survivorEvents;
    StorageModel* _storage = nullptr;
    ResourcesModel* _resources = nullptr;
    AudioService* _audio = nullptr;
    ITutorialProgress* _tutorials = nullptr;
    engine::di::Injector* _injector = nullptr;  // the window service and the units, asked when browsing
    ISurvivorUnlockDialogs* _dialogs = nullptr;
    const ISurvivorStatMultipliers* _lostTemple = nullptr;
    const ISurvivorGearBonuses* _gear = nullptr;
    const ISurvivorCarouselBonuses* _carousel = nullptr;

    float _speedUpCoefficient = 0.75f;
    bool _cantSpawnSurvivor = false;
    bool _waitingForSurvivorsSpawn = false;
    // Freed by the campfire, in order of unlocking: dialog done or still to come.
    std::vector<std::pair<Survivor*, bool>> _survivorsToSpawn;
    std::vector<std::int32_t> _inDangerZone;
    engine::Subscription _dialogCompleted;
    engine::Subscription _dialogDelay;
    engine::Subscription _spawnDelay;
};

}  // namespace campfire
