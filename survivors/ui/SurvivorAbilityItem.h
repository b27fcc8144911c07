/*
 * Declares a line of the survivor upgrade window that is bound to one survivor and one ability at
 * a time. Init does the binding and can be repeated to show another pair. After that the line
 * refreshes itself from its listeners, and UpdateData forces the same refresh from outside. UI
 * pointers may be left null, in which case the parts they stand for are skipped.
 */
#pragma once

#include <vector>

#include "config/SurvivorJson.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "survivors/ui/SurvivorUpgradeContext.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace campfire {

class SkillProgressItem;
class Survivor;
class UIButtonActiveVisual;
class UIButtonComponent;
class UnitResources;
struct AbilityConfig;

// One ability line of a survivor upgrade window: level, effect now and after the next level,
// the price of that level and its buy button.
class SurvivorAbilityItem : public engine::Component {
public:
    static constexpr const char* kMarker = "SurvivorsAbilityItem";

    // Init shows exactly one of these two containers, depending on the lock.
    engine::SceneObject* baseContainer = nullptr;
    engine::SceneObject* lockedContainer = nullptr;
    engine::Label* abilityName = nullptr;
    engine::Label* abilityLevel = nullptr;
    engine::Image* abilityIcon = nullptr;
    SkillProgressItem* abilityValueProgress = nullptr;
    engine::SceneObject* tutorialRoot = nullptr;
    UIButtonComponent* button = nullptr;
    UIButtonActiveVisual* buttonVisual = nullptr;
    engine::Label* upgradePriceText = nullptr;
    // priceGroup and maxText exclude each other: the price is visible until the ability reaches
    // its max level.
    engine::SceneObject* priceGroup = nullptr;
    engine::SceneObject* maxText = nullptr;

    void Init(eSurvivorAbility abilityType, Survivor* survivor, const AbilityConfig* abilityConfig, const SurvivorUpgradeContext& context);
    // The survivor's abilities in order, one line each (the window and the popup show the same list).
    static void InitAll(const std::vector<SurvivorAbilityItem*>& items, Survivor& survivor, const SurvivorUpgradeContext& context);
    static void UnsubscribeAll(const std::vector<SurvivorAbilityItem*>& items);
    // Only recomputes the flag; the containers are switched in Init.
    void CheckUnlocked();
    void SetData();
    void SetDynamicData();
    void UpdateButtonState();
    // Redraws numbers and button but not the name and icon, which depend on the ability alone.
    void UpdateData() {
        SetDynamicData();
        UpdateButtonState();
    }
    void Subscribe();
    void Unsubscribe();
    void AddTutorialButtonMarkerComponent();
    void SetButtonStrategyByTutorial(bool isActive);
    void OnClickUpgradeButton();

    eSurvivorAbility AbilityType() const { return _abilityType; }
    bool IsUnlocked() const { return _isUnlocked; }
    // As of the last button refresh, not computed on call.
    bool CanUpgradeAbility() const { return _canUpgradeAbility; }

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    double ShownValue(int levelShift) const;

    eSurvivorAbility _abilityType = eSurvivorAbility::ProcessingTime;
    // Not owned. The listeners read it when they fire, so it has to outlive them or be replaced
    // through Init.
    Survivor* _survivor = nullptr;
    const AbilityConfig* _abilityConfig = nullptr;
    SurvivorUpgradeContext _context;
    // Stays null for abilities other than ProcessingTime and for a survivor without a unit; the
    // shown value then takes no speed-up into account.
    UnitResources* _survivorUnitResources = nullptr;
    bool _canUpgradeAbility = false;
    bool _isUnlocked = false;
    // Lets Unsubscribe return early when nothing was subscribed.
    bool _subscribed = false;
    engine::Subscription _click, _currency, _speedUp, _endProcessing;
};

}  // namespace campfire
