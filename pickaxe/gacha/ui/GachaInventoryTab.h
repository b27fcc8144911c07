#pragma once

#include <string>
#include <vector>

#include "base/enums/eGachaItemType.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaInventoryItemUI;
class GachaInventorySlotUI;
class GachaInventoryTabButton;
class GachaItem;
struct GachaInventoryWindowContext;

// One item kind's grid in the inventory: the owned items in their order, padded with empty
// cells so that at least one empty row of five always ends it. Cells and cards are kept between
// openings and bound to the current items at each one: making them is what costs.
class GachaInventoryTab : public engine::Component {
public:
    static constexpr int kRow = 5;
    static constexpr int kEmptyTabCells = 10;

    static void ReadFields(GachaInventoryTab& c, const engine::ComponentFields& f);

    eGachaItemType tabType = eGachaItemType::Head;
    std::string slotTemplate;  // "Windows/<name>": a GachaInventorySlotUI
    std::string itemTemplate;  // "Windows/<name>": a GachaInventoryItemUI
    engine::SceneObject* contentRoot = nullptr;
    GachaInventoryTabButton* tabButton = nullptr;
    engine::ScrollRect* scrollRect = nullptr;

    void Init(const GachaInventoryWindowContext& context);
    void SetItems();
    void Show(bool state);
    void ResetScrollRect();
    void ClearData();
    // After the window has closed: the cells and cards stay for the next opening to rebind.
    void KeepForNextOpening();
    void Unsubscribe();
    void CheckTabButtonNotification();
    void ChecktemsNotification();
    void CheckTutorial();

    // The empty cells after n items, and the cells a grid of n items is trimmed to.
    static int CalculateNumberToAddSlots(int n);
    static int RoundUpToNextMultipleOfFive(int n);

    const std::vector<GachaInventorySlotUI*>& Cells() const { return _slots; }
    const std::vector<GachaInventoryItemUI*>& ItemWidgets() const { return _items; }

private:
    GachaInventorySlotUI* CreateCell();
    void CreateAdditionalSlots(int count);
    void ClickOnItem(GachaItem& item);
    void OnItemsRemoved(const std::vector<GachaItem*>& items);
    void UpdateItemsAfterLevelUp(eGachaItemType type);
    void SortWidgets();

    const GachaInventoryWindowContext* _context = nullptr;
    std::vector<GachaInventorySlotUI*> _slots;
    std::vector<GachaInventoryItemUI*> _items;
    std::vector<engine::Subscription> _itemClicks;  // by widget, in _items' order
    engine::Subscription _removed;
    engine::Subscription _levelUp;
    engine::Subscription _newEquip;
    bool _warned = false;
    bool _marked = false;
};

}  // namespace campfire
