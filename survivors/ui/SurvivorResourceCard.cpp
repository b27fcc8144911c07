/*
 * Runs a worker's card whose state decides which button is visible and what a tap on the card
 * does. SetData binds the survivor and its level-up listener, while the buttons are wired once and
 * stay wired when the survivor changes.
 */
#include "survivors/ui/SurvivorResourceCard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "survivors/Survivor.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void SurvivorResourceCard::SetData(Survivor* survivor) {
    _levelUp.Reset();
    SurvivorBaseCard::SetData(survivor);
    if (survivor) _levelUp = survivor->OnLevelUp.Subscribe([this] { DrawLevel(); });
    // SetData may come before or after Start; whichever runs first does the wiring.
    Wire();
}

void SurvivorResourceCard::Start() { Wire(); }

// A card is filled before its first frame: its buttons are wired then, and only once.
void SurvivorResourceCard::Wire() {
    // Without this guard each SetData would subscribe the buttons again. The flag is set even for
    // null buttons, so they have to be assigned before the first call.
    if (_wired) return;
    _wired = true;
    if (cardButton) _card = cardButton->OnClicked.Subscribe([this] { OnCardClicked(); });
    if (removeButton) _remove = removeButton->OnClicked.Subscribe([this] { OnClickRemoveButton.Raise(); });
    if (swapButton) _swap = swapButton->OnClicked.Subscribe([this] { OnClickSwapButton.Raise(); });
}

void SurvivorResourceCard::OnDestroy() {
    _levelUp.Reset();
    _card.Reset();
    _remove.Reset();
    _swap.Reset();
}

void SurvivorResourceCard::OnCardClicked() {
    // A tap on the card acts like its visible button; in the Empty state it does nothing.
    if (_currentState == SurvivorCardState::Swap) OnClickSwapButton.Raise();
    else if (_currentState == SurvivorCardState::Remove) OnClickRemoveButton.Raise();
}

void SurvivorResourceCard::SetEmptyState() {
    _currentState = SurvivorCardState::Empty;
    if (removeButton) removeButton->Object().SetActive(false);
    if (swapButton) swapButton->Object().SetActive(false);
}

void SurvivorResourceCard::SetRemoveState() {
    _currentState = SurvivorCardState::Remove;
    if (removeButton) removeButton->Object().SetActive(true);
    if (swapButton) swapButton->Object().SetActive(false);
}

void SurvivorResourceCard::SetSwapState() {
    _currentState = SurvivorCardState::Swap;
    if (removeButton) removeButton->Object().SetActive(false);
    if (swapButton) swapButton->Object().SetActive(true);
}

// Turns off both the frame's raycast target and the button, so the frame does not catch taps while
// the card is only for show.
void SurvivorResourceCard::SetCardFrameInteract(bool isInteractable) {
    if (cardFrame) cardFrame->raycastTarget = isInteractable;
    if (cardButton) cardButton->SetInteractivity(isInteractable);
}

}  // namespace campfire
