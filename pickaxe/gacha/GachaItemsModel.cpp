/*
 * Builds the owned gear from the save and the content tables, then keeps the items, the slots, the
 * save record and the benefit totals in step. Items and slots work directly on entries of
 * SaveData, so code that grows or shrinks the item list must call RebindSaves before the items are
 * used again. Totals are not saved: they are rebuilt on start from the equipped items and then
 * changed piece by piece on equipping and level-ups. Changes are written to the save before the
 * model's summary events are raised, so their listeners see the finished state.
 */
#include "pickaxe/gacha/GachaItemsModel.h"

#include <algorithm>
#include <cmath>

#include "core/configs/ConfigsProviderService.h"
#include "core/configs/LocalConfigsService.h"
#include "core/saves/SaveRangeCheck.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace campfire {

namespace {

template <class T>
std::vector<T> Records(LocalConfigsService& configs) {
    // The list is copied, so the model owns its records; a missing list becomes an empty one, and
    // lookups in it then simply find nothing.
    const auto list = configs.GetConfigList<T>();
    return list ? *list : std::vector<T>{};
}

}  // namespace

GachaItemsModel::GachaItemsModel(engine::di::Injector& injector)
    : ASavableModel(injector), _random(injector.Get<engine::Runtime>().GetRandom()) {
    SavesLoad();
    auto& configs = injector.Get<LocalConfigsService>();
    _itemsJson = Records<GachaItemJson>(configs);
    _raritiesJson = Records<GachaItemsRarityJson>(configs);
    _benefitsJson = Records<GachaItemBenefitJson>(configs);
    // Both configs are optional. Without them no slots are added, items get null data, and
    // BaseBenefitType falls back to SalesRevenues.
    if (auto* assets = injector.TryGet<ConfigsProviderService>()) {
        _config = assets->Get<GachaItemsConfig>();
        _benefitsConfig = assets->Get<GachaItemBenefitsConfig>();
    }
    // Runs after the tables are read, because the level cap needs them, and before items and slots
    // take the addresses of the save entries it may repair.
    CheckRanges();

    for (auto& save : SaveData->Items) CreateItem(save);

    bool added = false;
    if (_config)
        for (const eGachaItemType type : _config->SlotTypes) {
            const bool has = std::any_of(SaveData->Slots.begin(), SaveData->Slots.end(),
                                         [type](const GachaInventorySlotSave& s) { return s.Type == static_cast<std::int32_t>(type); });
            if (has) continue;
            // All missing slots are appended before the loop below takes the address of any entry.
            // Growing this list later would leave the pointers held by _slots dangling, since
            // RebindSaves covers items only.
            SaveData->Slots.push_back({static_cast<std::int32_t>(type), false, -1});
            added = true;
        }
    for (auto& save : SaveData->Slots) {
        auto slot = std::make_unique<GachaInventorySlot>(&save);
        if (save.IsBusy) {
            // This can be null for an owned entry whose kind the content does not know: CreateItem
            // made no object for it. The slot then gets no item, while its saved id stays as it
            // was.
            if (GachaItem* item = GetItemByUniqueId(save.ItemUniqueId)) {
                slot->SetItem(item, true);
                item->SetEquipped(true, true);
            }
        }
        _slots.push_back(std::move(slot));
    }
    // Must follow the slot loop, which is what marks the items as equipped.
    CalculateBenefitsEffectsOnStart();
    // Slots added to a fresh save do not trigger a write by themselves.
    if (added && !SaveData->FreshSave) SavesUpdate();
}

GachaItemsModel::~GachaItemsModel() = default;

eGachaItemBenefit GachaItemsModel::BaseBenefitType() const {
    return _benefitsConfig ? _benefitsConfig->BaseBenefitType : eGachaItemBenefit::SalesRevenues;
}

GachaItem* GachaItemsModel::CreateItem(GachaItemSave& save) {
    const auto json = std::find_if(_itemsJson.begin(), _itemsJson.end(), [&](const GachaItemJson& j) { return j.Id == save.Id; });
    if (json == _itemsJson.end()) {
        engine::log::Warning("GACHA :: the saved item " + std::to_string(save.UniqueId) + " is of a kind \"" + save.Id +
                             "\" that \"GachaItems\" does not hold; it stays saved but is not shown");
        return nullptr;
    }
    static const GachaItemsRarityJson noRarity;
    // A rarity missing from the table gets the default-constructed record instead of stopping the
    // item from being created.
    const auto rarity = std::find_if(_raritiesJson.begin(), _raritiesJson.end(), [&](const GachaItemsRarityJson& r) { return r.Rarity == json->Rarity; });
    const GachaItemData* data = _config ? _config->GetItemById(save.Id) : nullptr;
    auto item = std::make_unique<GachaItem>(&save, data, *json, rarity != _raritiesJson.end() ? *rarity : noRarity);
    // Decided before the draw: a new (or kind-less) piece above Common tells the next draw what to avoid.
    const bool updateLast = item->Rarity() != eGachaItemRarity::Common && save.Benefits.empty();
    item->SetBenefits(BaseBenefitType(), static_cast<eGachaItemBenefit>(SaveData->LastBenefitType), _benefitsConfig, _benefitsJson, _random);
    GachaItem* raw = item.get();
    // Pushed once per item, as is _items below, so both lists share their indexes. RemoveItems
    // relies on this to drop the right subscription.
    _levelUps.push_back(item->OnLevelUp.Subscribe([this](GachaItem& i) { OnLevelUpGachaItem(i); }));
    if (updateLast) {
        // Takes the first drawn kind that is not the base one. With SalesRevenues (0) as the base
        // and drawn kinds 0 and 3, the 0 is passed over and 3 is remembered. If only base kinds
        // were drawn, the candidate stays SalesRevenues, equals the base, and the remembered kind
        // does not change.
        eGachaItemBenefit candidate = eGachaItemBenefit::SalesRevenues;
        for (const std::int32_t kind : save.Benefits)
            if (static_cast<eGachaItemBenefit>(kind) != BaseBenefitType()) {
                candidate = static_cast<eGachaItemBenefit>(kind);
                break;
            }
        if (candidate != BaseBenefitType()) SaveData->LastBenefitType = static_cast<std::int32_t>(candidate);
    }
    _items.push_back(std::move(item));
    // The pointer stays valid when _items grows, because the vector holds owning pointers and the
    // item itself does not move. It ends when RemoveItems deletes the item.
    return raw;
}

// The items point into the record's list, which moves when it grows or shrinks.
void GachaItemsModel::RebindSaves() {
    // Matching is by id and stops at the first hit, so ids must be unique: with two equal ids both
    // items would be tied to the same entry.
    for (auto& item : _items)
        for (auto& save : SaveData->Items)
            if (save.UniqueId == item->UniqueId()) {
                item->Rebind(&save);
                break;
            }
}

GachaItem* GachaItemsModel::AddNewItem(const std::string& itemId) {
    GachaItemSave save;
    save.UniqueId = GetFreeUniqueId();
    save.Id = itemId;
    SaveData->Items.push_back(save);
    // The push may have moved the whole list, so the existing items are pointed at their new
    // entries first. The new entry has no item yet; CreateItem binds it.
    RebindSaves();
    GachaItem* item = CreateItem(SaveData->Items.back());
    // Saved after CreateItem, so the drawn benefits and the remembered kind are written together
    // with the item.
    SavesUpdate();
    OnNewEquip.Raise();
    return item;
}

const GachaItemJson* GachaItemsModel::GetRandomItemJsonByRarity(eGachaItemRarity rarity) {
    std::vector<const GachaItemJson*> candidates;
    for (const auto& j : _itemsJson)
        if (j.Rarity == rarity) candidates.push_back(&j);
    if (candidates.empty()) return nullptr;
    // The upper bound of Range has to be exclusive here: with three candidates the valid indexes
    // are 0 to 2. The returned pointer leads into _itemsJson, which is filled only in the
    // constructor, so it stays valid as long as the model.
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

const GachaItemJson* GachaItemsModel::GetRandomItemJsonByRarity(eGachaItemRarity rarity, eGachaItemType type) {
    std::vector<const GachaItemJson*> candidates;
    for (const auto& j : _itemsJson)
        if (j.Rarity == rarity && j.Type == type) candidates.push_back(&j);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
}

GachaItem* GachaItemsModel::CreateRandomGachaItem(eGachaItemRarity rarity) {
    const GachaItemJson* json = GetRandomItemJsonByRarity(rarity);
    if (!json) {
        engine::log::Warning(std::string("GACHA :: \"GachaItems\" holds no item of rarity ") + std::string(EnumInfo<eGachaItemRarity>::NameOf(rarity)));
        return nullptr;
    }
    return AddNewItem(json->Id);
}

GachaItem* GachaItemsModel::CreateRandomGachaItem(eGachaItemRarity rarity, eGachaItemType type) {
    const GachaItemJson* json = GetRandomItemJsonByRarity(rarity, type);
    if (!json) {
        engine::log::Warning(std::string("GACHA :: \"GachaItems\" holds no item of rarity ") + std::string(EnumInfo<eGachaItemRarity>::NameOf(rarity)) +
                             " and type " + std::string(EnumInfo<eGachaItemType>::NameOf(type)));
        return nullptr;
    }
    return AddNewItem(json->Id);
}

void GachaItemsModel::EquipItem(GachaItem& item) {
    // The first slot of the item's type is used. Without one nothing changes: the item stays
    // unequipped and no event is raised.
    const auto slot = std::find_if(_slots.begin(), _slots.end(), [&](const auto& s) { return s->Type() == item.Type(); });
    if (slot == _slots.end()) {
        engine::log::Warning("GACHA :: no slot takes an item of type " + std::string(EnumInfo<eGachaItemType>::NameOf(item.Type())));
        return;
    }
    // The worn piece leaves the total before the new one enters. Swapping a 10 percent piece for a
    // 25 percent one of a raising kind goes 1.10, 1.00, 1.25. Equipping the piece already worn
    // takes its values off and adds them again, so the total ends where it was.
    if (GachaItem* old = (*slot)->Item(); (*slot)->IsBusy() && old) {
        old->SetEquipped(false, false);
        RemoveBenefitEffects(*old);
    }
    (*slot)->SetItem(&item, false);
    item.SetEquipped(true, false);
    AddBenefitEffects(item, true);
    SavesUpdate();
    OnUpdateTotalProfitValue.Raise();
    OnEquipUpdated.Raise();
}

void GachaItemsModel::AddBenefitEffects(GachaItem& item, bool raise) {
    for (const auto& b : item.Benefits()) {
        // The total changes before the event, so a listener already reads this benefit in it,
        // though the item's later benefits are still to come. On start raise is false and the
        // totals are filled silently.
        _benefitsEffects.AddBenefitEffect(b.Type, b.Value, true);
        if (raise) OnAddBenefitEffect.Raise(b.Type, true);
    }
}

void GachaItemsModel::RemoveBenefitEffects(GachaItem& item) {
    for (const auto& b : item.Benefits()) {
        // Takes off the current value, so what was added for the item must equal it by now.
        // OnLevelUpGachaItem keeps this true while the item is worn.
        _benefitsEffects.AddBenefitEffect(b.Type, b.Value, false);
        OnAddBenefitEffect.Raise(b.Type, false);
    }
}

void GachaItemsModel::CalculateBenefitsEffectsOnStart() {
    for (auto& item : _items)
        if (item->IsEquipped()) AddBenefitEffects(*item, false);
}

void GachaItemsModel::OnLevelUpGachaItem(GachaItem& item) {
    // An item that is not worn has no share in the totals; EquipItem will add its values as they
    // are then.
    if (!item.IsEquipped()) return;
    // Only the difference is added, because the old value is already in the total. A base going
    // from 10 to 12 adds 2 percent, so 1.10 becomes 1.12, and a later removal takes off the full
    // 12. Other benefits are not adjusted here, so a benefit that also grew with level would need
    // the same treatment.
    if (const GachaItemBenefit* base = item.GetBaseBenefit())
        _benefitsEffects.AddBenefitEffect(base->Type, base->Value - item.OldBaseBenefitValue(), true);
    SavesUpdate();
    OnUpdateTotalProfitValue.Raise();
}

void GachaItemsModel::RemoveItems(const std::vector<GachaItem*>& items) {
    // The listeners of OnItemsRemoved read the removed items (their kind): they die after it.
    std::vector<std::unique_ptr<GachaItem>> removed;
    // The items must not be equipped: nothing here empties a slot or takes benefits off the
    // totals.
    for (GachaItem* item : items) {
        // The pointer is compared, not followed, so a repeated or unknown one is skipped.
        const auto it = std::find_if(_items.begin(), _items.end(), [item](const auto& i) { return i.get() == item; });
        if (it == _items.end()) continue;
        const int id = (*it)->UniqueId();
        // The index comes from the iterator into _items, so this has to happen before the erase
        // below invalidates it.
        _levelUps.erase(_levelUps.begin() + (it - _items.begin()));
        removed.push_back(std::move(*it));
        _items.erase(it);
        std::erase_if(SaveData->Items, [id](const GachaItemSave& s) { return s.UniqueId == id; });
        // Erasing shifts the later entries down, so the remaining items are tied to their new
        // places before the next pass.
        RebindSaves();
    }
    SavesUpdate();
    // Listeners get the caller's list as passed, including pointers that were skipped above.
    OnItemsRemoved.Raise(items);
    OnNewEquip.Raise();
}

std::vector<GachaItem*> GachaItemsModel::GetEquippedItems() const {
    std::vector<GachaItem*> items;
    for (const auto& i : _items)
        if (i->IsEquipped()) items.push_back(i.get());
    return items;
}

GachaItem* GachaItemsModel::GetItemByUniqueId(int id) const {
    for (const auto& i : _items)
        if (i->UniqueId() == id) return i.get();
    return nullptr;
}

int GachaItemsModel::GetFreeUniqueId() const {
    // Gives the lowest unused id: with 0, 1 and 3 taken it returns 2. It searches the save rather
    // than _items, so entries of unknown kinds keep their ids too. Ids of removed items are handed
    // out again, so an id must not be kept past its item.
    for (int id = 0;; ++id)
        if (std::none_of(SaveData->Items.begin(), SaveData->Items.end(), [id](const GachaItemSave& s) { return s.UniqueId == id; })) return id;
}

std::vector<GachaItem*> GachaItemsModel::GetInventoryItemsBySlotType(eGachaItemType type) const {
    std::vector<GachaItem*> items;
    for (const auto& i : _items)
        if (i->Type() == type) items.push_back(i.get());
    return items;
}

std::vector<GachaItem*> GachaItemsModel::GetAvailableInventoryItemsBySlotType(eGachaItemType type, const GachaItem* exceptItem) const {
    std::vector<GachaItem*> items;
    for (const auto& i : _items)
        if (i->Type() == type && !i->IsEquipped() && i.get() != exceptItem) items.push_back(i.get());
    return items;
}

bool GachaItemsModel::CanUpgradeItem(const GachaItem& item) const {
    // The item itself is left out, or an unequipped one would count towards its own upgrade.
    // Ingredients of every rarity count, with points that depend on the target's rarity.
    const auto ingredients = GetAvailableInventoryItemsBySlotType(item.Type(), &item);
    if (ingredients.empty()) return false;
    int points = 0;
    for (const GachaItem* i : ingredients) points += i->GetMergePoints(item.Rarity());
    // Reaching the need exactly is enough: for 50 points, ingredients worth 20 and 30 will do, 20
    // and 20 will not.
    return item.NextLevelPoints() <= static_cast<float>(points);
}

bool GachaItemsModel::CanUpgradeAnyItemByType(eGachaItemType type) const {
    // Common items and those at max level are ruled out here, not in CanUpgradeItem. Common ones
    // can still serve as ingredients for others.
    for (const auto& i : _items)
        if (i->Type() == type && i->Rarity() != eGachaItemRarity::Common && !i->IsMaxLevel() && CanUpgradeItem(*i)) return true;
    return false;
}

bool GachaItemsModel::IsAnyNewItem() const {
    return std::any_of(_items.begin(), _items.end(), [](const auto& i) { return i->IsNewItem(); });
}

bool GachaItemsModel::IsAnyNewItemOfType(eGachaItemType type) const {
    return std::any_of(_items.begin(), _items.end(), [type](const auto& i) { return i->Type() == type && i->IsNewItem(); });
}

std::vector<GachaInventorySlot*> GachaItemsModel::Slots() const {
    std::vector<GachaInventorySlot*> slots;
    for (const auto& s : _slots) slots.push_back(s.get());
    return slots;
}

std::vector<GachaItemBenefit> GachaItemsModel::GetListOfActiveBenefits() const {
    std::vector<GachaItemBenefit> list;
    for (const auto& item : _items) {
        if (!item->IsEquipped()) continue;
        for (const auto& b : item->Benefits()) {
            // Values of one kind are summed into a copy, so the items are untouched: 10 and 5 give
            // one entry of 15. These are plain percents, without the sign change and limits that
            // the totals apply to time kinds.
            const auto it = std::find_if(list.begin(), list.end(), [&](const GachaItemBenefit& e) { return e.Type == b.Type; });
            if (it != list.end())
                it->Value += b.Value;
            else
                list.push_back(b);
        }
    }
    return list;
}

// Gear levels start at 1 and points are never negative; a slot holds nothing or an item the
// player owns, and is busy exactly when it holds one; two items never share an id.
void GachaItemsModel::CheckRanges() {
    SaveRangeCheck check("GachaItemsModelSave");
    // BoostEnemyLoot is the highest kind accepted here and in the benefits loop below. A kind
    // numbered after it needs both bounds moved and a larger _sums array.
    check.Within("last_benefit", SaveData->LastBenefitType, 0, static_cast<std::int64_t>(eGachaItemBenefit::BoostEnemyLoot));
    for (auto& item : SaveData->Items) {
        check.AtLeast("lvl", item.Level, 1);
        check.Amount("points", item.CurrentUpgradePoints);
        for (auto kind = item.Benefits.begin(); kind != item.Benefits.end();) {
            if (*kind < 0 || *kind > static_cast<std::int32_t>(eGachaItemBenefit::BoostEnemyLoot)) {
                check.LeftOut("benefits", std::to_string(*kind));
                // The erase already yields the next element, so only the other branch steps
                // forward.
                kind = item.Benefits.erase(kind);
            } else {
                ++kind;
            }
        }
        const auto rarity = std::find_if(_itemsJson.begin(), _itemsJson.end(), [&](const GachaItemJson& j) { return j.Id == item.Id; });
        // The found record is the item's content entry, whose Rarity selects the level cap. An
        // unknown kind has no cap to check, so its level is left alone.
        if (rarity == _itemsJson.end()) continue;
        for (const auto& r : _raritiesJson)
            if (r.Rarity == rarity->Rarity && item.Level > r.MaxLevel) {
                check.Fix("lvl", std::to_string(item.Level), std::to_string(r.MaxLevel));
                item.Level = r.MaxLevel;
            }
    }
    for (std::size_t i = 0; i < SaveData->Items.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SaveData->Items[i].UniqueId == SaveData->Items[j].UniqueId) {
                // The later of two equal entries gets the new id, so a slot that names the id
                // keeps the earlier item. For ids 5 and 5 the second becomes 0 if that is free.
                // The new id is unused by all entries, so the rest of the inner loop cannot match
                // it again.
                const int free = [&] {
                    for (int id = 0;; ++id)
                        if (std::none_of(SaveData->Items.begin(), SaveData->Items.end(), [id](const GachaItemSave& s) { return s.UniqueId == id; }))
                            return id;
                }();
                check.Fix("uniq_id", std::to_string(SaveData->Items[i].UniqueId), std::to_string(free));
                SaveData->Items[i].UniqueId = free;
            }
    for (auto& slot : SaveData->Slots) {
        check.AtLeast("type", slot.Type, 0);
        // Checked after the ids are repaired, and against the saved entries, so a slot may keep an
        // item whose kind the content does not know.
        const bool owned = std::any_of(SaveData->Items.begin(), SaveData->Items.end(),
                                       [&](const GachaItemSave& i) { return i.UniqueId == slot.ItemUniqueId; });
        if (slot.ItemUniqueId != -1 && !owned) {
            check.Fix("item_id", std::to_string(slot.ItemUniqueId), "-1");
            slot.ItemUniqueId = -1;
        }
        // Derived from the repaired id: a busy slot naming an unowned item 7 first gets -1 and
        // then becomes not busy.
        const bool busy = slot.ItemUniqueId != -1;
        if (slot.IsBusy != busy) {
            check.Fix("busy", slot.IsBusy ? "true" : "false", busy ? "true" : "false");
            slot.IsBusy = busy;
        }
    }
    if (check.Report()) SavesUpdate();
}

}  // namespace campfire
