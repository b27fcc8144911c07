/*
 * Switches a bubble between two pictures by turning one image object on and the other off, leaving
 * whether the bubble itself shows to UIIcon.
 */
#include "units/icons/UIUnitBubble.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace campfire {

void UIUnitBubble::ReadFields(UIUnitBubble& c, const engine::ComponentFields& f) {
    ReadIconFields(c, f);
    f.ReadRef("_sleepIcon", c._sleepIcon);
}

void UIUnitBubble::ShowSleepBubble() {
    if (_sleepIcon) _sleepIcon->Object().SetActive(true);
    if (_icon) _icon->Object().SetActive(false);
}

// The sprite stays as SetIcon last left it.
void UIUnitBubble::ShowNoResourceBubble() {
    if (_sleepIcon) _sleepIcon->Object().SetActive(false);
    if (_icon) _icon->Object().SetActive(true);
}

}  // namespace campfire
