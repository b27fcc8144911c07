#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/SurvivorJson.h"
#include "engine/core/Event.h"
#include "survivors/SurvivorSaveData.h"

namespace campfire {

class ISurvivorCarouselBonuses;
class ISurvivorGearBonuses;
class ISurvivorStatMultipliers;
struct SurvivorCraftUpgradeEffects;

// One castaway as the economy and the fights see it: its save record and its configuration,
// and the rules that turn them into levels, ability values, prices, a gathering rate, a walking
// speed and battle stats. It never saves itself: its record is written with the survivors
// model's.
class Survivor {
public:
    static constexpr float kBaseMoveSpeed = 3.5f;

    // A null multiplier source multiplies by 1.
    Survivor(std::shared_ptr<SurvivorSaveData> save, SurvivorJson survivorJson,
             const ISurvivorStatMultipliers* lostTemple);
    Survivor(const Survivor&) = delete;
    Survivor& operator=(const Survivor&) = delete;

    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    // Null sources count as "nothing applies".
    void SetBonusEffects(const SurvivorCraftUpgradeEffects* effects, const ISurvivorGearBonuses* gearEffects,
                         const ISurvivorCarouselBonuses* carouselBonuses);

    void Unlock();
    void AddExperience(std::int64_t value);
    void UpgradeAbility(eSurvivorAbility ability);
    void SetAssignedStatus(eResourceItem resource);
    void SetUnassignedStatus();
    void SetSpawnLocked(bool value) { _isSpawnLocked = value; }
    void SetCantBeUnlockByAnimation(bool value) { _cantBeUnlockByAnimation = value; }

    std::int32_t Id() const { return _save->Id; }
    eState State() const { return _save->State; }
    bool IsUnlocked() const { return _save->State == eState::Unlocked; }
    const std::string& Name() const { return _config.Name; }
    std::int32_t Level() const { return _save->Level; }
    std::int64_t CurrentLevelXp() const { return _save->CurrentExperience; }
    std::int64_t NextLevelXp() const { return _nextLevelXp; }
    const std::string& SurvivorSprite() const { return _sprite; }
    bool IsAssigned() const { return _save->IsAssigned; }
    eResourceItem AssignedResource() const { return _save->AssignedResource; }
    bool IsSpawnLocked() const { return _isSpawnLocked; }
    bool CantBeUnlockByAnimation() const { return _cantBeUnlockByAnimation; }
    const std::vector<SurvivorAbilitySaveData>& AbilitySaves() const { return _save->Abilities; }
    std::vector<SurvivorAbilitySaveData>& AbilitySaves() { return _save->Abilities; }
    const SurvivorSaveData& SurvivorSave() const { return *_save; }
    const SurvivorJson& GetSurvivorJson() const { return _config; }

    std::int64_t CalcExpForLevel(int level) const;
    // The experience the level after this one takes (none follows the last an int holds).
    std::int64_t XpForNextLevel() const;
    int GetAbilityLevel(eSurvivorAbility ability) const;
    bool IsAbilityMaxLevel(eSurvivorAbility ability) const;
    double GetAbilityBalanceValue(eSurvivorAbility ability, eFormulaParams type, int levelShift) const;
    double GetAbilityNextLevelPrice(eSurvivorAbility ability) const;
    double GetAbilityEffectValue(eSurvivorAbility ability, int levelShift) const;
    double GetProcessingTimeAbilityValue(int levelShift, bool skipTempBoosts) const;
    double GetResourceCapacityAbilityValue(int levelShift) const;
    double GetResourceGatheringAbilityValue(int levelShift) const;
    // Units per second brought in; never below 1.
    double GetResourceRate(bool skipTempBoosts) const;
    float GetUnitMoveSpeed() const;
    double GetBattleStat(eUnitStats stat, int levelShift) const;
    double GetBattleStatByHp(eUnitStats stat, float health) const;
    double GetHealthSkillValue(int levelShift, bool useLostTemple) const;

    engine::Event<> OnLevelUp;
    engine::Event<> OnExperienceUpdated;
    engine::Event<> OnUpdateAssignStatus;
    engine::Event<> OnAbilityUpgraded;

private:
    SurvivorAbilitySaveData* FindAbility(eSurvivorAbility ability);
    const SurvivorAbilitySaveData* FindAbility(eSurvivorAbility ability) const;
    double TempleMultiplier(eUnitStats stat) const;

    std::shared_ptr<SurvivorSaveData> _save;
    SurvivorJson _config;
    const ISurvivorStatMultipliers* _lostTemple = nullptr;
    const SurvivorCraftUpgradeEffects* _craftEffects = nullptr;
    const ISurvivorGearBonuses* _gear = nullptr;
    const ISurvivorCarouselBonuses* _carousel = nullptr;
    std::string _sprite;
    std::int64_t _nextLevelXp = 0;
    bool _isSpawnLocked = false;
    bool _cantBeUnlockByAnimation = false;
    bool _reportedBadThreshold = false;
};

}  // namespace campfire
