/*
 * Passes button clicks on as an event that carries no survivor.
 */
#include "survivors/ui/SurvivorLockedCard.h"

#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void SurvivorLockedCard::Awake() {
    if (button) _click = button->OnClicked.Subscribe([this] { OnClickedButton.Raise(); });
}

}  // namespace campfire
