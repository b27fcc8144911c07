/*
 * Draws one tree node and passes its taps on as an event. SetData binds the node, places the
 * button on the canvas and calls UpdateState, which repaints the item from the node's current
 * state. The purchase badge is split: UpdateState can only hide it, and CheckShowNotification can
 * show it, but only on an unlocked node.
 */
#include "crafting/ui/CraftUpgradeItem.h"

#include "crafting/upgrades/CraftUpgrade.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/tutorial/TutorialMarkers.h"

namespace campfire {

void CraftUpgradeItem::Start() {
    if (button) _click = button->OnClicked.Subscribe([this] { Click(); });
}

void CraftUpgradeItem::OnDestroy() { _click.Reset(); }

void CraftUpgradeItem::Click() {
    if (_upgrade) OnClickButton.Raise(*_upgrade);
}

void CraftUpgradeItem::SetData(const CraftUpgrade& upgrade) {
    // Only the address is kept, so the node must outlive the item; CraftUpgradesWindow::ItemOf
    // also finds items by this address.
    _upgrade = &upgrade;
    if (iconImage) iconImage->sprite = upgrade.Icon();
    if (levelText) levelText->text = upgrade.Level() > 0 ? std::to_string(upgrade.Level()) : std::string();
    // With the coefficient of 228, a node at grid (1, 2) lands at (228, -456).
    if (!rectTransform) rectTransform = Object().GetComponent<engine::RectTransform>();
    // The tree's grid is y-up; the canvas runs down.
    if (rectTransform) rectTransform->anchoredPosition = {upgrade.PositionX() * PositionCoefficient, -upgrade.PositionY() * PositionCoefficient};
    UpdateState();
}

void CraftUpgradeItem::SetWaypointImage(engine::Image& image) {
    _waypointImage = &image;
    // The link is built after SetData has run, so it needs its colour here; without a node it
    // takes the unlocked one.
    image.color = _upgrade && _upgrade->State() == eState::Locked ? lockedWaypointColor : unlockedWaypointColor;
}

void CraftUpgradeItem::UpdateState() {
    if (!_upgrade) return;
    const eState state = _upgrade->State();
    if (state != eState::Locked && state != eState::Unlocked && state != eState::Purchased) return;
    if (backgroundImage) backgroundImage->sprite = state == eState::Purchased ? purchasedItemSprite : baseItemSprite;
    if (locker) locker->SetActive(state == eState::Locked);
    if (purchasedOutline) purchasedOutline->SetActive(state == eState::Purchased);
    if (notification && state != eState::Unlocked) notification->SetActive(false);
    if (_waypointImage) _waypointImage->color = state == eState::Locked ? lockedWaypointColor : unlockedWaypointColor;
    // Locked and purchased nodes stay tappable too, since the popup has a view for both.
    if (button) button->SetInteractivity(true);
    if (buttonAnimator) buttonAnimator->SetActive(true);
}

void CraftUpgradeItem::CheckShowNotification(bool canPurchase) {
    if (_upgrade && _upgrade->State() == eState::Unlocked && notification) notification->SetActive(canPurchase);
}

void CraftUpgradeItem::AddTutorialButtonMarkerComponent() { TutorialMarkers::AddButtonMarker(Object(), button, "CraftUpgradeItem"); }

}  // namespace campfire
