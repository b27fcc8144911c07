/*
 * Fills one kind's grid with cards and empty cells and keeps it right while the window is open.
 * Init takes the context, binds the items through SetItems and then subscribes to removals,
 * level-ups and new marks, each of which updates the grid or its dots. The code rests on two
 * orders: _itemClicks runs parallel to _items, and in _slots the cells with cards come first, in
 * card order. At closing, Unsubscribe cuts the events and KeepForNextOpening leaves the cards for
 * rebinding.
 */
#include "pickaxe/gacha/ui/GachaInventoryTab.h"

#include <algorithm>
#include <memory>

#include "base/enums/EnumInfo.h"
#include "engine/assets/ComponentFields.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "pickaxe/gacha/GachaItem.h"
#include "pickaxe/gacha/GachaItemsModel.h"
#include "pickaxe/gacha/ui/GachaInventoryItemUI.h"
#include "pickaxe/gacha/ui/GachaInventorySlotUI.h"
#include "pickaxe/gacha/ui/GachaInventoryTabButton.h"
#include "pickaxe/gacha/ui/GachaInventoryWindowContext.h"
#include "pickaxe/gacha/ui/GachaItemDetailPopupRequest.h"
#include "pickaxe/gacha/ui/GachaItemsOrder.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void GachaInventoryTab::ReadFields(GachaInventoryTab& c, const engine::ComponentFields& f) {
    f.Read("tabType", c.tabType);
    f.Read("slotTemplate", c.slotTemplate);
    f.Read("itemTemplate", c.itemTemplate);
    f.ReadObject("contentRoot", c.contentRoot);
    f.ReadRef("tabButton", c.tabButton);
    f.ReadRef("scrollRect", c.scrollRect);
}

// Fills up the last row: 7 items give 5 - 2 = 3, while 10 items give 0 and not 5.
int GachaInventoryTab::CalculateNumberToAddSlots(int n) { return n % kRow == 0 ? 0 : kRow - n % kRow; }

// Integer division drops the remainder: 7 gives 11 / 5 * 5 = 10, 10 gives 14 / 5 * 5 = 10, and 0
// stays 0.
int GachaInventoryTab::RoundUpToNextMultipleOfFive(int n) { return (n + kRow - 1) / kRow * kRow; }

void GachaInventoryTab::Init(const GachaInventoryWindowContext& context) {
    // Only the address is kept, so the context must outlive the tab's use of it.
    _context = &context;
    SetItems();
    CheckTabButtonNotification();
    CheckTutorial();
    if (!context.Items) return;
    _removed = context.Items->OnItemsRemoved.Subscribe([this](const std::vector<GachaItem*>& items) { OnItemsRemoved(items); });
    _levelUp = context.Items->OnItemCompleteLevelUp.Subscribe([this](eGachaItemType type) { UpdateItemsAfterLevelUp(type); });
    // The detail popup clears a new mark when it opens, which may be after the tap's frame.
    _newEquip = context.Items->OnNewEquip.Subscribe([this] {
        ChecktemsNotification();
        CheckTabButtonNotification();
    });
}

GachaInventorySlotUI* GachaInventoryTab::CreateCell() {
    auto* cell = contentRoot ? WindowTemplates::Spawn<GachaInventorySlotUI>(GetRuntime(), slotTemplate, contentRoot) : nullptr;
    if (!cell) {
        if (!_warned)
            engine::log::Warning("GACHA :: the " + std::string(EnumInfo<eGachaItemType>::NameOf(tabType)) +
                                 " tab cannot make a cell from \"" + slotTemplate + "\"; its grid stays short");
        _warned = true;
        return nullptr;
    }
    cell->Init(tabType);
    _slots.push_back(cell);
    return cell;
}

void GachaInventoryTab::SetItems() {
    _itemClicks.clear();
    // Whatever the template left under the grid goes before the first cell is made.
    if (_slots.empty() && contentRoot)
        for (auto* child : contentRoot->Children()) child->Destroy();
    std::vector<GachaItem*> items = _context && _context->Items ? _context->Items->GetInventoryItemsBySlotType(tabType) : std::vector<GachaItem*>{};
    GachaItemsOrder::Sort(items);
    // The cards and cells of the last opening are bound to the items again; only the missing
    // ones are made. Cards come first in the grid, each in the cell of its index.
    std::size_t bound = 0;
    for (GachaItem* item : items) {
        // No card is left to reuse. The new one goes into the cell of the same index, which may
        // already exist as an empty cell from an earlier opening.
        if (bound == _items.size()) {
            GachaInventorySlotUI* cell = bound < _slots.size() ? _slots[bound] : CreateCell();
            if (!cell) break;
            auto* widget = WindowTemplates::Spawn<GachaInventoryItemUI>(GetRuntime(), itemTemplate, &cell->Object());
            if (!widget) {
                engine::log::Warning("GACHA :: the " + std::string(EnumInfo<eGachaItemType>::NameOf(tabType)) +
                                     " tab cannot make an item card from \"" + itemTemplate + "\"");
                break;
            }
            // Both links are needed: SetItems goes from card to cell, OnItemsRemoved from cell to
            // card.
            widget->SetSlot(cell);
            cell->SetItem(widget);
            _items.push_back(widget);
        }
        GachaInventoryItemUI* widget = _items[bound++];
        widget->SetData(*item);
        _itemClicks.push_back(widget->OnClickedButton.Subscribe([this](GachaItem& i) { ClickOnItem(i); }));
    }
    // Fewer items than last time: the surplus cards go, their cells stay as empty ones.
    while (_items.size() > bound) {
        GachaInventoryItemUI* widget = _items.back();
        _items.pop_back();
        if (widget->Slot()) widget->Slot()->RemoveItem();
        widget->Object().Destroy();
    }
    ChecktemsNotification();
    const int n = static_cast<int>(_items.size());
    // Full rows plus one empty row: 7 items give 7 + 3 + 5 = 15 cells, 5 items give 5 + 0 + 5 =
    // 10.
    const int wanted = n + (n == 0 ? kEmptyTabCells : CalculateNumberToAddSlots(n) + kRow);
    // Cells with cards come first and wanted exceeds n, so only empty ones are cut from the back.
    while (static_cast<int>(_slots.size()) > wanted) {
        _slots.back()->Object().Destroy();
        _slots.pop_back();
    }
    CreateAdditionalSlots(wanted - static_cast<int>(_slots.size()));
}

// Stops at the first failure, as the next cell would come from the same template.
void GachaInventoryTab::CreateAdditionalSlots(int count) {
    for (int i = 0; i < count; ++i)
        if (!CreateCell()) return;
}

void GachaInventoryTab::ChecktemsNotification() {
    for (auto* widget : _items)
        if (widget && widget->Item()) widget->ShowNotificationDot(widget->Item()->IsNewItem());
}

void GachaInventoryTab::CheckTabButtonNotification() {
    if (tabButton && _context && _context->Items) tabButton->ShowNotificationDot(_context->Items->IsAnyNewItemOfType(tabType));
}

void GachaInventoryTab::CheckTutorial() {
    // The marker is for the head tab during the gear tutorial only, and SetItems must have run
    // before, since it goes on the first card.
    if (tabType != eGachaItemType::Head || !_context || !_context->Tutorials) return;
    if (!_context->Tutorials->IsAnyTutorialRunning() || _context->Tutorials->CurrentTutorialRunning() != eTutorials::T8_Gacha) return;
    if (_items.empty()) {
        engine::log::Warning("GACHA :: the gear tutorial runs with an empty head tab; nothing to point at");
        return;
    }
    _items.front()->AddTutorialButtonMarkerComponent();
    _marked = true;
}

void GachaInventoryTab::Show(bool state) { Object().SetActive(state); }

void GachaInventoryTab::ResetScrollRect() {
    if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1.f});
}

void GachaInventoryTab::ClickOnItem(GachaItem& item) {
    if (!_context || !_context->Windows) return;
    auto request = std::make_shared<GachaItemDetailPopupRequest>();
    request->Item = &item;
    _context->Windows->RequestWindow(request);
    // The popup has cleared the new mark as it opened.
    ChecktemsNotification();
    CheckTabButtonNotification();
}

void GachaInventoryTab::OnItemsRemoved(const std::vector<GachaItem*>& items) {
    // The first item's type stands for the whole batch, so a batch must be of one kind. The items
    // must still be alive here.
    if (items.empty() || !items.front() || items.front()->Type() != tabType) return;
    for (GachaItem* item : items) {
        auto it = std::find_if(_items.begin(), _items.end(), [item](GachaInventoryItemUI* w) { return w && w->Item() == item; });
        if (it == _items.end()) continue;
        GachaInventoryItemUI* widget = *it;
        const auto index = static_cast<std::size_t>(it - _items.begin());
        // Erased at the same index as the card; if the two lists drifted apart, a later removal
        // would drop another card's tap.
        _itemClicks.erase(_itemClicks.begin() + static_cast<std::ptrdiff_t>(index));
        _items.erase(it);
        auto cell = std::find_if(_slots.begin(), _slots.end(), [widget](GachaInventorySlotUI* c) { return c->IsBusy() && c->ItemUI() == widget; });
        if (cell != _slots.end()) {
            GachaInventorySlotUI* emptied = *cell;
            emptied->RemoveItem();
            // The emptied cell moves to the end of both the list and the grid, so the cards close
            // up and stay in front.
            _slots.erase(cell);
            _slots.push_back(emptied);
            emptied->Object().SetSiblingIndex(static_cast<int>(emptied->Object().Parent()->Children().size()) - 1);
        }
        widget->Unsubscribe();
        widget->Object().Destroy();
    }
    // Cells are only cut here, never added: going from 11 items and 20 cells to 7 items gives 10 +
    // 5 = 15, so 5 cells go.
    const int wanted = RoundUpToNextMultipleOfFive(static_cast<int>(_items.size())) + kRow;
    while (static_cast<int>(_slots.size()) > wanted) {
        auto last = std::find_if(_slots.rbegin(), _slots.rend(), [](GachaInventorySlotUI* c) { return !c->IsBusy(); });
        if (last == _slots.rend()) break;
        GachaInventorySlotUI* cell = *last;
        // A reverse iterator's base is one element further on, hence the step before erasing.
        _slots.erase(std::next(last).base());
        cell->Object().Destroy();
    }
}

// Equal items keep their order. Each card must hold an item, as both are dereferenced.
void GachaInventoryTab::SortWidgets() {
    std::stable_sort(_items.begin(), _items.end(), [](const GachaInventoryItemUI* a, const GachaInventoryItemUI* b) {
        return GachaItemsOrder::Before(*a->Item(), *b->Item());
    });
}

void GachaInventoryTab::UpdateItemsAfterLevelUp(eGachaItemType type) {
    if (type != tabType) return;
    ChecktemsNotification();
    CheckTabButtonNotification();
    // The clicks follow their widgets: resubscribe in the new order.
    _itemClicks.clear();
    SortWidgets();
    std::vector<GachaInventorySlotUI*> cells;
    for (auto* widget : _items) {
        _itemClicks.push_back(widget->OnClickedButton.Subscribe([this](GachaItem& i) { ClickOnItem(i); }));
        // Cards keep their cells; it is the cells that move, first those with cards in the new
        // order, then the empty ones.
        if (widget->Slot()) cells.push_back(widget->Slot());
    }
    for (auto* cell : _slots)
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    _slots = cells;
    // The grid's children must follow _slots, or the new order would not be seen.
    for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i]->Object().SetSiblingIndex(static_cast<int>(i));
}

void GachaInventoryTab::Unsubscribe() {
    _removed.Reset();
    _levelUp.Reset();
    _newEquip.Reset();
    _itemClicks.clear();
    // Kept cards must not react to their old items; SetData subscribes anew.
    for (auto* widget : _items)
        if (widget) widget->Unsubscribe();
}

void GachaInventoryTab::ClearData() {
    _itemClicks.clear();
    _items.clear();
    // With _slots empty, the next SetItems builds the grid from nothing.
    _slots.clear();
    _marked = false;
    if (contentRoot)
        for (auto* child : contentRoot->Children()) child->Destroy();
}

void GachaInventoryTab::KeepForNextOpening() {
    // Unsubscribe has to come first: OnItemsRemoved indexes _itemClicks by card and must not run
    // once that list is empty.
    _itemClicks.clear();
    // A tutorial's marker must not stay on a card that will show another item.
    if (_marked) ClearData();
}

}  // namespace campfire
