/*
 * Declares the equipped row, which joins the model's slots to the widgets of the template and
 * raises one tap event for them all.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class GachaEquippedSlotUI;
class GachaInventorySlot;
class GachaItem;
class GachaItemsModel;

// The equipped row of the inventory: one place per slot kind, following the model's slots.
class GachaInventorySlots : public engine::Component {
public:
    static void ReadFields(GachaInventorySlots& c, const engine::ComponentFields& f);

    // Read from the component's fields; null entries are skipped.
    std::vector<GachaEquippedSlotUI*> slotsUI;
    engine::Event<GachaItem&> OnClickOnItem;

    void Init(GachaItemsModel& model);
    void SetSlotsOnStart();
    void Unsubscribe();

private:
    void Show(const GachaInventorySlot& slot);
    GachaEquippedSlotUI* WidgetOf(const GachaInventorySlot& slot) const;

    // Pointers taken from the model at Init, not owned.
    std::vector<GachaInventorySlot*> _slots;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace campfire
