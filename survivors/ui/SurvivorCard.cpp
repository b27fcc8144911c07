/*
 * Shows a roster card in its unlocked or locked look and redraws the level when an unlocked
 * survivor levels up.
 */
#include "survivors/ui/SurvivorCard.h"

#include "engine/scene/SceneObject.h"
#include "survivors/Survivor.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void SurvivorCard::Awake() {
    // The survivor is read at click time, so this one subscription stays right after SetData
    // changes it.
    if (button) _click = button->OnClicked.Subscribe([this] { OnClickedButton.Raise(_survivor); });
}

void SurvivorCard::OnDestroy() {
    _levelUp.Reset();
    _click.Reset();
}

void SurvivorCard::SetData(Survivor* survivor) {
    // Otherwise the former survivor's level-ups would still redraw this card.
    _levelUp.Reset();
    SurvivorBaseCard::SetData(survivor);
    // A null survivor counts as locked.
    const bool unlocked = survivor && survivor->State() == eState::Unlocked;
    if (levelContainer) levelContainer->SetActive(unlocked);
    if (lockedShading) lockedShading->SetActive(!unlocked);
    if (unlocked) _levelUp = survivor->OnLevelUp.Subscribe([this] { OnLevelUp(); });
}

void SurvivorCard::ShowUpgradeNotification(bool state) {
    if (upgradeNotification) upgradeNotification->SetActive(state);
}

}  // namespace campfire
