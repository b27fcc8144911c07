/*
 * Writes sprites, formatted numbers and colours into the widgets of one resource cell, and skips a
 * widget that is not wired.
 */
#include "crafting/ui/ResourcesCraftingItem.h"

#include "base/format/TextFormatterExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace campfire {

void ResourcesCraftingItem::SetSprite(const std::string& icon) {
    if (!_icon) return;
    _icon->sprite = icon;
    _icon->Object().SetActive(!icon.empty());
}

void ResourcesCraftingItem::SetCount(double count) {
    if (_count) _count->text = TextFormatterExtensions::exToIdleFormat(count, 1, 1);
}

void ResourcesCraftingItem::SetCount(double current, double required) {
    if (_count)
        _count->text = TextFormatterExtensions::exToIdleFormat(current, 1, 1) + "/" + TextFormatterExtensions::exToIdleFormat(required, 1, 1);
}

// The colour and the mark are independent, so a slot can colour a shortage during a craft while
// keeping the mark hidden.
void ResourcesCraftingItem::SetNotEnoughState(bool notEnough, bool showExclamation) {
    if (_count) _count->color = notEnough ? _notEnough : _default;
    if (_exclamationMark) _exclamationMark->SetActive(showExclamation);
}

}  // namespace campfire
