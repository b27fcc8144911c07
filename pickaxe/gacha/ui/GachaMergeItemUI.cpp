/*
 * Adds picking to the gear item widget: a button click becomes an OnSelect event, while the
 * selected flag and its marker change only through the two setters. Each override also runs the
 * base version, so the plain item display keeps working.
 */
#include "pickaxe/gacha/ui/GachaMergeItemUI.h"

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButtonComponent.h"

namespace campfire {

void GachaMergeItemUI::ReadFields(GachaMergeItemUI& c, const engine::ComponentFields& f) {
    GachaItemUI::ReadFields(c, f);
    f.ReadRef("button", c.button);
    f.ReadObject("selectedState", c.selectedState);
}

void GachaMergeItemUI::Awake() {
    GachaItemUI::Awake();
    if (button) _click = button->OnClicked.Subscribe([this] { Click(); });
}

void GachaMergeItemUI::SetData(GachaItem& item) {
    GachaItemUI::SetData(item);
    // A widget given another item must not keep the former pick. No OnSelect is raised here, so a
    // listener with its own list of picks has to drop the widget itself.
    SetUnselectedState();
}

void GachaMergeItemUI::SetSelectedState() {
    _isSelected = true;
    if (selectedState) selectedState->SetActive(true);
}

void GachaMergeItemUI::SetUnselectedState() {
    _isSelected = false;
    if (selectedState) selectedState->SetActive(false);
}

void GachaMergeItemUI::OnDestroy() {
    // The click handler captures this, so it is released before the widget goes away.
    _click.Reset();
    GachaItemUI::OnDestroy();
}

}  // namespace campfire
