/*
 * Declares a grid cell that knows which card sits in it without owning that card.
 */
#pragma once

#include <string>

#include "base/enums/eGachaItemType.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace campfire {

class GachaInventoryItemUI;

// A cell of the inventory grid: the empty look with its type's icon, or an item's card.
class GachaInventorySlotUI : public engine::Component {
public:
    static void ReadFields(GachaInventorySlotUI& c, const engine::ComponentFields& f);

    // The empty look: SetItem hides it when given a card, and RemoveItem brings it back.
    engine::SceneObject* slotContainer = nullptr;
    engine::Image* iconImage = nullptr;
    // One sprite value per kind; SetIcon copies the matching one into the image.
    std::string headIcon;
    std::string shirtIcon;
    std::string pantsIcon;
    std::string randomIcon;

    void Init(eGachaItemType type);
    void SetIcon();
    void SetItem(GachaInventoryItemUI* itemUI);
    void RemoveItem();

    eGachaItemType SlotType() const { return _slotType; }
    bool IsBusy() const { return _isBusy; }
    GachaInventoryItemUI* ItemUI() const { return _itemUI; }
    engine::Transform& Transform() const;

private:
    eGachaItemType _slotType = eGachaItemType::Head;
    // Not owned; null exactly when _isBusy is false.
    GachaInventoryItemUI* _itemUI = nullptr;
    bool _isBusy = false;
};

}  // namespace campfire
