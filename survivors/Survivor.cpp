/*
 * Computes a survivor's experience, ability values and battle stats from its configuration, its
 * level and the boosts around it. Progress lives in the shared save, so changes are written
 * straight to the object its other holders see; the next level's threshold is cached here and
 * recomputed on unlock and on each level-up. Ability values start in GetAbilityBalanceValue, which
 * reads a formula at the saved level plus a shift, and the getters built on it then apply the
 * craft, gear and carousel boosts.
 */
#include "survivors/Survivor.h"

#include <cmath>
#include <limits>

#include "base/utils/RoundingExtensions.h"
#include "engine/log/Log.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/ISurvivorGearBonuses.h"
#include "survivors/ISurvivorStatMultipliers.h"
#include "survivors/SurvivorCraftUpgradeEffects.h"

namespace campfire {

namespace {

const SurvivorCraftUpgradeEffects kNoCraftEffects{};

// Neutral values for a survivor without gear; with such objects in place of null the formulas need
// no pointer tests.
class NoGear final : public ISurvivorGearBonuses {
public:
    float SurvivorCapacityBoost() const override { return 1.f; }
    float SurvivorResourcePerTimeBoost() const override { return 1.f; }
    float BoostCollectTime() const override { return 1.f; }
};
const NoGear kNoGear;

class NoCarousel final : public ISurvivorCarouselBonuses {
public:
    float GatherSpeedBonusTime() const override { return 0.f; }
    float GatherSpeedMultiplier() const override { return 1.f; }
    float MoveSpeedBonusTime() const override { return 0.f; }
    float MoveSpeedMultiplier() const override { return 1.f; }
    engine::Subscription SubscribeBonusRewardUpdate(std::function<void()>) override { return {}; }
};
const NoCarousel kNoCarousel;

double RN(double x) { return RoundingExtensions::RoundToNearest(x); }

}  // namespace

Survivor::Survivor(std::shared_ptr<SurvivorSaveData> save, SurvivorJson survivorJson, const ISurvivorStatMultipliers* lostTemple)
    : _save(std::move(save)), _config(std::move(survivorJson)), _lostTemple(lostTemple), _craftEffects(&kNoCraftEffects),
      _gear(&kNoGear), _carousel(&kNoCarousel) {
    if (IsUnlocked()) _nextLevelXp = XpForNextLevel();
}

void Survivor::SetBonusEffects(const SurvivorCraftUpgradeEffects* effects, const ISurvivorGearBonuses* gearEffects,
                               const ISurvivorCarouselBonuses* carouselBonuses) {
    // Pointers are kept, not copies, so the sources must outlive the survivor or be replaced here;
    // null returns to the neutral object.
    _craftEffects = effects ? effects : &kNoCraftEffects;
    _gear = gearEffects ? gearEffects : &kNoGear;
    _carousel = carouselBonuses ? carouselBonuses : &kNoCarousel;
}

void Survivor::Unlock() {
    _save->State = eState::Unlocked;
    _nextLevelXp = XpForNextLevel();
}

// CurrentExperience counts from the start of the level, and one grant can cross several. With 50
// held and thresholds of 100, 200 and 400, adding 270 gives 320: 100 is paid, then 200, leaving 20
// two levels higher.
void Survivor::AddExperience(std::int64_t value) {
    _save->CurrentExperience += value;
    int gained = 0;
    while (_save->CurrentExperience >= _nextLevelXp) {
        // A threshold of 0 or below would be crossed forever: the experience waits instead.
        if (_nextLevelXp <= 0) {
            if (!_reportedBadThreshold)
                engine::log::Error("SURVIVORS :: survivor " + std::to_string(Id()) + " needs " + std::to_string(_nextLevelXp) +
                                   " experience to leave level " + std::to_string(Level()) +
                                   "; it stops levelling until the configuration gives a positive threshold");
            _reportedBadThreshold = true;
            break;
        }
        // The last level an int holds is as far as any survivor goes.
        if (Level() == std::numeric_limits<std::int32_t>::max()) break;
        _save->CurrentExperience -= _nextLevelXp;
        ++_save->Level;
        ++gained;
        _nextLevelXp = XpForNextLevel();
    }
    // One event per call: however many levels were gained, OnLevelUp is raised once, and
    // OnExperienceUpdated is not raised beside it.
    if (gained > 0)
        OnLevelUp.Raise();
    else
        OnExperienceUpdated.Raise();
}

void Survivor::UpgradeAbility(eSurvivorAbility ability) {
    // Read at the level being left; a missing ability or formula gives 0 experience.
    const auto xp = static_cast<std::int64_t>(GetAbilityBalanceValue(ability, eFormulaParams::Experience, 0));
    AddExperience(xp);  // a level-up is announced while the ability still shows its old level
    if (auto* entry = FindAbility(ability)) ++entry->Level;
    OnAbilityUpgraded.Raise();
}

void Survivor::SetAssignedStatus(eResourceItem resource) {
    _save->IsAssigned = true;
    _save->AssignedResource = resource;
    OnUpdateAssignStatus.Raise();
}

void Survivor::SetUnassignedStatus() {
    _save->IsAssigned = false;
    _save->AssignedResource = eResourceItem::Undefined;
    OnUpdateAssignStatus.Raise();
}

std::int64_t Survivor::XpForNextLevel() const {
    // No level follows the last one an int holds.
    if (Level() == std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int64_t>::max();
    return CalcExpForLevel(Level() + 1);
}

std::int64_t Survivor::CalcExpForLevel(int level) const {
    if (level <= 0) return 0;
    // The check below is negated so that NaN also takes the capped branch; converting such a value
    // to an integer would be undefined.
    const double v = _config.ExperienceFormula.GetValue(level);
    // Beyond 64 bits is as good as unreachable.
    if (!(v < 9.2e18)) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(v);
}

// The first entry of a type wins. The pointer leads into the save's list, so do not keep it across
// changes to that list.
SurvivorAbilitySaveData* Survivor::FindAbility(eSurvivorAbility ability) {
    for (auto& a : _save->Abilities)
        if (a.Type == ability) return &a;
    return nullptr;
}

const SurvivorAbilitySaveData* Survivor::FindAbility(eSurvivorAbility ability) const {
    for (const auto& a : _save->Abilities)
        if (a.Type == ability) return &a;
    return nullptr;
}

int Survivor::GetAbilityLevel(eSurvivorAbility ability) const {
    const auto* entry = FindAbility(ability);
    // A missing ability counts as level 1 here, while GetAbilityBalanceValue gives 0 for it.
    return entry ? entry->Level : 1;
}

bool Survivor::IsAbilityMaxLevel(eSurvivorAbility ability) const {
    const auto* config = _config.GetAbility(ability);
    return config && GetAbilityLevel(ability) >= config->MaxLevel;
}

double Survivor::GetAbilityBalanceValue(eSurvivorAbility ability, eFormulaParams type, int levelShift) const {
    const auto* entry = FindAbility(ability);
    const auto* config = _config.GetAbility(ability);
    if (!entry || !config) return 0;
    const auto* formula = config->GetFormula(type);
    if (!formula) return 0;
    // A shift of 1 previews the next level; MaxLevel is not applied here.
    const int level = entry->Level + levelShift;
    if (type == eFormulaParams::Price) return formula->GetValueWithMultiplier(level, _config.Multiplier);
    return formula->GetValue(level);
}

double Survivor::GetAbilityNextLevelPrice(eSurvivorAbility ability) const {
    // The discount is the share still paid: 200 at 0.9 costs 180.
    return RN(GetAbilityBalanceValue(ability, eFormulaParams::Price, 1) * static_cast<double>(_craftEffects->SurvivalUpgradeDiscount));
}

double Survivor::GetAbilityEffectValue(eSurvivorAbility ability, int levelShift) const {
    switch (ability) {
        case eSurvivorAbility::ProcessingTime: return GetProcessingTimeAbilityValue(levelShift, false);
        case eSurvivorAbility::ResourceCapacity: return GetResourceCapacityAbilityValue(levelShift);
        case eSurvivorAbility::ResourceGathering: return GetResourceGatheringAbilityValue(levelShift);
    }
    return 0;
}

double Survivor::GetProcessingTimeAbilityValue(int levelShift, bool skipTempBoosts) const {
    const double base = GetAbilityBalanceValue(eSurvivorAbility::ProcessingTime, eFormulaParams::Ability, levelShift);
    const float carousel = !skipTempBoosts && _carousel->GatherSpeedBonusTime() > 0.f ? _carousel->GatherSpeedMultiplier() - 1.f : 0.f;
    // Boosts are added up, not multiplied. Craft and gear factors below 1 shorten the time: craft
    // 0.9, gear 0.8 and a carousel of 1.5 give 1 + 0.1 + 0.2 + 0.5 = 1.8, so a base of 9 becomes
    // 5.
    const float divisor = 1.f + (1.f - _craftEffects->SurvivorProcessingTimeBoost) + (1.f - _gear->BoostCollectTime()) + carousel;
    return RoundingExtensions::RoundToTwoPlaces(base / static_cast<double>(divisor));
}

double Survivor::GetResourceCapacityAbilityValue(int levelShift) const {
    const double base = GetAbilityBalanceValue(eSurvivorAbility::ResourceCapacity, eFormulaParams::Ability, levelShift);
    // The two factors add their parts above 1, so one 1 is taken off the sum: 1.2 and 1.5 give
    // 1.7, and a base of 100 becomes 170.
    const float factor = _craftEffects->SurvivorCapacityBoost + _gear->SurvivorCapacityBoost() - 1.f;
    return RN(base * static_cast<double>(factor));
}

double Survivor::GetResourceGatheringAbilityValue(int levelShift) const {
    const double base = GetAbilityBalanceValue(eSurvivorAbility::ResourceGathering, eFormulaParams::Ability, levelShift);
    return RN(base * static_cast<double>(_gear->SurvivorResourcePerTimeBoost()));
}

double Survivor::GetResourceRate(bool skipTempBoosts) const {
    // Gathering 12 in a time of 5 is 2.4, rounded to 2; 3 in 5 is 0.6, raised to the floor of 1.
    const double rate = GetResourceGatheringAbilityValue(0) / GetProcessingTimeAbilityValue(0, skipTempBoosts);
    // No gathering time (an ability the configuration lacks) gives no sane quotient: the floor.
    if (!std::isfinite(rate) || rate < 1.0) return 1.0;
    return RN(rate);
}

float Survivor::GetUnitMoveSpeed() const {
    // The multiplier counts only while its time runs, and just its part above 1 is added: craft
    // 1.2 and carousel 1.5 give 1.7 times the base speed.
    const float carousel = _carousel->MoveSpeedBonusTime() > 0.f ? _carousel->MoveSpeedMultiplier() - 1.f : 0.f;
    return kBaseMoveSpeed * (_craftEffects->SurvivorSpeedBoost + carousel);
}

double Survivor::TempleMultiplier(eUnitStats stat) const { return _lostTemple ? _lostTemple->GetMultiplierForStat(stat) : 1.0; }

// Follows the survivor's level and stays unrounded; a stat the configuration lacks is 0.
double Survivor::GetBattleStat(eUnitStats stat, int levelShift) const {
    const auto it = _config.BattleStats.find(stat);
    if (it == _config.BattleStats.end()) return 0;
    return it->second.GetValue(Level() + levelShift) * TempleMultiplier(stat);
}

// Takes the stat from the given health instead of the level, and rounds it.
double Survivor::GetBattleStatByHp(eUnitStats stat, float health) const {
    const auto it = _config.BattleStats.find(stat);
    if (it == _config.BattleStats.end()) return 0;
    return RN(it->second.GetValueBySurvivorHealth(health, false) * TempleMultiplier(stat));
}

// With useLostTemple false the result is the formula's own health, without the temple's factor.
double Survivor::GetHealthSkillValue(int levelShift, bool useLostTemple) const {
    const double health = _config.HealthFormula.GetValue(Level() + levelShift);
    return useLostTemple ? health * TempleMultiplier(eUnitStats::Health) : health;
}

}  // namespace campfire
