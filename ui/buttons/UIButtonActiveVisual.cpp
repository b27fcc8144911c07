/*
 * Switches the linked parts of a button between two looks, skipping those that are null.
 */
#include "ui/buttons/UIButtonActiveVisual.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void UIButtonActiveVisual::SetButtonState(bool isActive) {
    if (button) button->SetInteractivity(isActive);
    if (buttonAnimator) buttonAnimator->SetActive(isActive);
    // The chosen sprite name is assigned as it is, so both names need authoring when an image is
    // linked.
    if (buttonImage) buttonImage->sprite = isActive ? activeButtonSprite : inactiveButtonSprite;
    const engine::Color& tint = isActive ? activeColor : inactiveColor;
    if (buttonText) buttonText->color = tint;
    if (additionalImage) additionalImage->color = tint;
}

}  // namespace campfire
