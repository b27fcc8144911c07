/*
 * Shows either a survivor's card or the free-place item, and passes the card's buttons on with the
 * survivor they concern. Card subscriptions last as long as the slot is busy: SetSurvivor makes
 * them and Reset drops them.
 */
#include "survivors/ui/ResourceSurvivorSlot.h"

#include "engine/scene/SceneObject.h"
#include "survivors/ui/SurvivorResourceCard.h"

namespace campfire {

void ResourceSurvivorSlot::SetSurvivor(Survivor* survivor, bool onStart, bool withAnim) {
    _survivor = survivor;
    _isBusy = true;
    if (survivorCard) {
        survivorCard->Show(true, withAnim);
        survivorCard->SetData(survivor);
        if (onStart && !_cantAssign) survivorCard->SetRemoveState();
        // Subscribed only when not yet listening, so replacing the survivor of a busy slot does
        // not double the clicks.
        if (!_remove) _remove = survivorCard->OnClickRemoveButton.Subscribe([this] { OnCardRemove(); });
        if (!_swap) _swap = survivorCard->OnClickSwapButton.Subscribe([this] { OnCardSwap(); });
    }
    if (availableItem) availableItem->SetActive(false);
}

void ResourceSurvivorSlot::SetAvailableStatus() {
    Reset();
    if (survivorCard) {
        survivorCard->Unsubscribe();
        survivorCard->Show(false, false);
    }
    if (availableItem) availableItem->SetActive(true);
}

// Clears the state but leaves the card and the free-place item as they look; SetAvailableStatus is
// the call that also changes the display.
void ResourceSurvivorSlot::Reset() {
    _isBusy = false;
    _survivor = nullptr;
    _remove.Reset();
    _swap.Reset();
}

void ResourceSurvivorSlot::SetNotAssignStatus() {
    _cantAssign = true;
    if (availableOutline) availableOutline->SetActive(false);
    if (survivorCard) {
        survivorCard->SetEmptyState();
        survivorCard->SetCardFrameInteract(false);
    }
}

void ResourceSurvivorSlot::SetAssignStatus() {
    if (availableOutline) availableOutline->SetActive(true);
    if (survivorCard) survivorCard->SetCardFrameInteract(true);
}

void ResourceSurvivorSlot::SetCardEmptyState() {
    if (survivorCard) survivorCard->SetEmptyState();
}

void ResourceSurvivorSlot::SetCardRemoveState() {
    // Free slots and slots in a row that cannot assign never get buttons, so callers may apply
    // this to a whole row.
    if (survivorCard && _isBusy && !_cantAssign) survivorCard->SetRemoveState();
}

void ResourceSurvivorSlot::SetCardSwapState() {
    if (survivorCard && _isBusy && !_cantAssign) survivorCard->SetSwapState();
}

void ResourceSurvivorSlot::OnCardRemove() {
    // Kept in a local because SetAvailableStatus clears _survivor. The slot is emptied before the
    // event, so a listener that redraws the row already finds it free.
    Survivor* s = _survivor;
    SetAvailableStatus();
    OnRemoveSurvivor.Raise(s);
}

void ResourceSurvivorSlot::OnCardSwap() {
    Survivor* s = _survivor;
    SetAvailableStatus();
    OnSwapSurvivor.Raise(s);
}

}  // namespace campfire
