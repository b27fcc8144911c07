#pragma once

#include "base/enums/eGachaItemType.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaEquippedItemUI;
class GachaItem;

// One place of the equipped row: the worn item's card, or the empty look.
class GachaEquippedSlotUI : public engine::Component {
public:
    static void ReadFields(GachaEquippedSlotUI& c, const engine::ComponentFields& f);

    eGachaItemType slotType = eGachaItemType::Head;
    engine::SceneObject* emptySlot = nullptr;
    GachaEquippedItemUI* itemUI = nullptr;
    engine::Event<GachaItem&> OnClickOnItem;

    void Init();
    void SetItem(GachaItem& item);
    void RemoveItem();
    void Unsubscribe();

private:
    engine::Subscription _click;
};

}  // namespace campfire
