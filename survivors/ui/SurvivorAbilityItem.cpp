/*
 * Drives one ability line: it shows level, effect and price, and turns a click into an upgrade
 * signal. Init drops old listeners, decides whether the line is locked, then fills it and
 * subscribes. SetDynamicData redraws the numbers, while UpdateButtonState works out whether the
 * upgrade can be bought and caches that in _canUpgradeAbility, which the click handler relies on.
 * Currency changes refresh the button, and collection events of the survivor's unit refresh the
 * numbers.
 */
#include "survivors/ui/SurvivorAbilityItem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/format/TextFormatterExtensions.h"
#include "config/AbilityConfig.h"
#include "config/SurvivorAbilitiesConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "survivors/ISurvivorCarouselBonuses.h"
#include "survivors/Survivor.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/commands/SurvivorUpgradeAbilitySignal.h"
#include "survivors/ui/SkillProgressItem.h"
#include "ui/buttons/ButtonHoldClickStrategy.h"
#include "ui/buttons/ButtonSingleClickStrategy.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/ICampfireLevel.h"
#include "ui/tutorial/TutorialMarkers.h"
#include "units/core/Unit.h"
#include "units/core/UnitsModel.h"
#include "units/resources/UnitResources.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SurvivorAbilityItem::Init(eSurvivorAbility abilityType, Survivor* survivor, const AbilityConfig* abilityConfig,
                               const SurvivorUpgradeContext& context) {
    // Lines are reused for other survivors, so the old listeners go before the fields they read
    // are replaced.
    Unsubscribe();
    _abilityType = abilityType;
    _survivor = survivor;
    _abilityConfig = abilityConfig;
    _context = context;
    // Cleared so that a line previously bound to another unit does not keep that unit's resources
    // when the lookup below is skipped or finds nothing.
    _survivorUnitResources = nullptr;
    CheckUnlocked();
    if (baseContainer) baseContainer->SetActive(_isUnlocked);
    if (lockedContainer) lockedContainer->SetActive(!_isUnlocked);
    // A locked line gets no data and no listeners. It does not open by itself when the campfire
    // grows; Init has to run again.
    if (!_isUnlocked || !survivor) return;
    if (abilityType == eSurvivorAbility::ProcessingTime && _context.UnitsModel) {
        // A survivor whose unit is not on the map yet shows the formula's time.
        if (Unit* unit = _context.UnitsModel->GetUnitBySurvivorID(survivor->Id())) _survivorUnitResources = unit->Controllers().Resources;
    }
    SetData();
    SetDynamicData();
    UpdateButtonState();
    Subscribe();
}

// Only ProcessingTime has a level gate, and the level equal to the constant already opens it.
// Without a facilities model that ability counts as locked.
void SurvivorAbilityItem::CheckUnlocked() {
    if (_abilityType != eSurvivorAbility::ProcessingTime) {
        _isUnlocked = true;
        return;
    }
    _isUnlocked = _context.MapFacilitiesModel &&
                  _context.MapFacilitiesModel->CampfireLevel() >= SurvivorsModel::kProcessingTimeAbilityUnlockLevel;
}

void SurvivorAbilityItem::InitAll(const std::vector<SurvivorAbilityItem*>& items, Survivor& survivor, const SurvivorUpgradeContext& context) {
    const auto* config = context.ConfigsProviderService ? context.ConfigsProviderService->Get<SurvivorAbilitiesConfig>() : nullptr;
    const auto& abilities = survivor.AbilitySaves();
    // Pairs saves and lines by index and stops at the shorter list: 3 abilities with 2 lines fill
    // two, while 2 abilities with 3 lines leave the third untouched. A null line uses up its
    // index, so later pairs do not shift.
    for (std::size_t i = 0; i < abilities.size() && i < items.size(); ++i) {
        if (!items[i]) continue;
        const eSurvivorAbility type = abilities[i].Type;
        // A missing config only costs the name and icon; level, value and price come from the
        // survivor.
        items[i]->Init(type, &survivor, config ? config->GetAbilityConfigByType(type) : nullptr, context);
    }
}

void SurvivorAbilityItem::UnsubscribeAll(const std::vector<SurvivorAbilityItem*>& items) {
    for (auto* line : items)
        if (line) line->Unsubscribe();
}

void SurvivorAbilityItem::SetData() {
    if (!_abilityConfig) return;
    std::string name = _abilityConfig->AbilityName;
    name = TextFormatterExtensions::exToUpper(std::move(name));
    if (abilityName) abilityName->text = name;
    if (abilityIcon) abilityIcon->sprite = _abilityConfig->AbilityIcon;
}

// Needs a non-null _survivor, which SetDynamicData checks before calling. A levelShift of 0 gives
// the present effect and 1 the effect after one more level.
double SurvivorAbilityItem::ShownValue(int levelShift) const {
    double value = _survivor->GetAbilityEffectValue(_abilityType, levelShift);
    if (_abilityType != eSurvivorAbility::ProcessingTime || !_survivorUnitResources) return value;
    const bool carouselBonus = _context.RewardedCarouselModel && _context.RewardedCarouselModel->GatherSpeedBonusTime() > 0.f;
    // The speed-up coefficient applies only while the unit is sped up and no carousel gather bonus
    // is running. With a base of 4 and a coefficient of 0.5 the line shows 2, but with bonus time
    // left it stays at 4.
    if (!carouselBonus && _survivorUnitResources->IsCollectionSpeedUp() && _context.SurvivorsModel)
        value *= _context.SurvivorsModel->SpeedUpCoefficient();
    return value;
}

void SurvivorAbilityItem::SetDynamicData() {
    if (!_survivor || !_isUnlocked) return;
    const bool maxed = _survivor->IsAbilityMaxLevel(_abilityType);
    if (abilityLevel) abilityLevel->text = maxed ? "MAX" : "LVL " + std::to_string(_survivor->GetAbilityLevel(_abilityType));
    // Time uses the dot format with an "s" suffix, the other abilities the short idle format.
    const bool time = _abilityType == eSurvivorAbility::ProcessingTime;
    const double now = ShownValue(0);
    if (maxed) {
        if (abilityValueProgress) abilityValueProgress->SetToMaxLevel(now, !time, 2, time);
        // Leaves before asking for a next value or price, since a maxed ability has neither.
        // UpdateButtonState hides the price group, so the old price text is not seen.
        return;
    }
    if (abilityValueProgress) abilityValueProgress->UpdateData(now, ShownValue(1), !time, 2, time);
    if (upgradePriceText) upgradePriceText->text = TextFormatterExtensions::exToIdleFormat(_survivor->GetAbilityNextLevelPrice(_abilityType), 1, 1);
}

void SurvivorAbilityItem::UpdateButtonState() {
    if (!_survivor || !_isUnlocked) return;
    if (_survivor->IsAbilityMaxLevel(_abilityType)) {
        _canUpgradeAbility = false;
        if (maxText) maxText->SetActive(true);
        if (priceGroup) priceGroup->SetActive(false);
        if (buttonVisual) buttonVisual->SetButtonState(false);
        return;
    }
    if (maxText) maxText->SetActive(false);
    if (priceGroup) priceGroup->SetActive(true);
    // Without a storage model the upgrade counts as unaffordable. The flag and the button's look
    // are set together, so what the player sees matches what a click does.
    _canUpgradeAbility = _context.StorageModel && _context.StorageModel->CanTake(eStorageItem::Soft, _survivor->GetAbilityNextLevelPrice(_abilityType));
    if (buttonVisual) buttonVisual->SetButtonState(_canUpgradeAbility);
}

void SurvivorAbilityItem::OnClickUpgradeButton() {
    // Uses the flag from the last UpdateButtonState, which also blocks clicks at max level.
    if (!_canUpgradeAbility || !_survivor) return;
    if (_context.SurvivorUpgradeAbilitySignal) _context.SurvivorUpgradeAbilitySignal->Dispatch(_survivor, _abilityType);
    // Level, price and affordability are read again straight after the dispatch, so the next click
    // is judged by the survivor's state at that moment. An upgrade is visible here if the signal's
    // handler has applied it by then.
    SetDynamicData();
    UpdateButtonState();
    _context.PlayTap();
}

void SurvivorAbilityItem::Subscribe() {
    if (!_isUnlocked) return;
    _subscribed = true;
    if (button) _click = button->OnClicked.Subscribe([this] { OnClickUpgradeButton(); });
    // The currency argument is ignored: a change of any currency repeats the affordability check.
    if (_context.StorageModel) _currency = _context.StorageModel->OnCurrencyUpdated.Subscribe([this](eStorageItem) { UpdateButtonState(); });
    // Set only for ProcessingTime with a unit found. Speed-ups change the shown time but not the
    // price, so the button is left alone.
    if (_survivorUnitResources) {
        _speedUp = _survivorUnitResources->OnSpeedUpCollection.Subscribe([this] { SetDynamicData(); });
        _endProcessing = _survivorUnitResources->OnEndProcessing.Subscribe([this] { SetDynamicData(); });
    }
}

// Can be called repeatedly, and on a locked line that never subscribed; Init, UnsubscribeAll and
// OnDestroy all use it.
void SurvivorAbilityItem::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _click.Reset();
    _currency.Reset();
    _speedUp.Reset();
    _endProcessing.Reset();
}

void SurvivorAbilityItem::AddTutorialButtonMarkerComponent() {
    // Without a tutorialRoot the marker is put on the line's own object.
    TutorialMarkers::AddButtonMarker(tutorialRoot ? *tutorialRoot : Object(), button, kMarker, button ? &button->GetTransform() : nullptr);
}

// An active tutorial switches the button to single clicks; ending it puts the hold strategy back.
void SurvivorAbilityItem::SetButtonStrategyByTutorial(bool isActive) {
    if (!button) return;
    if (isActive) button->SetClickStrategy<ButtonSingleClickStrategy>();
    else button->SetClickStrategy<ButtonHoldClickStrategy>();
}

}  // namespace campfire
