/*
 * Declares the grid card that the inventory tab spawns, binds to items and keeps for reuse.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "pickaxe/gacha/GachaItemUI.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class GachaInventorySlotUI;
class UIButtonComponent;

// An owned item in the inventory grid: the worn mark follows the item, the dot says it is new.
class GachaInventoryItemUI : public GachaItemUI {
public:
    static constexpr const char* kTutorialMarker = "GachaInventoryItem";

    static void ReadFields(GachaInventoryItemUI& c, const engine::ComponentFields& f);

    UIButtonComponent* button = nullptr;
    engine::SceneObject* equippedState = nullptr;
    engine::SceneObject* notificationDot = nullptr;
    // Raised with the item the card holds at the moment of the tap.
    engine::Event<GachaItem&> OnClickedButton;

    void SetData(GachaItem& item) override;
    // Stores the pointer alone; the cell is told of its card by its own SetItem.
    void SetSlot(GachaInventorySlotUI* slot) { _slot = slot; }
    GachaInventorySlotUI* Slot() const { return _slot; }
    void ShowNotificationDot(bool state);
    void Unsubscribe();
    void AddTutorialButtonMarkerComponent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowEquipped();

    GachaInventorySlotUI* _slot = nullptr;
    // Follows the bound item's equipped state; SetData replaces it, Unsubscribe drops it.
    engine::Subscription _state;
    engine::Subscription _click;
};

}  // namespace campfire
