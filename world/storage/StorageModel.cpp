/*
 * Keeps the currency counts in the save record and the held amounts in memory only; what can be
 * spent is the stored count minus the held one. Add and Take change the record, request a save and
 * then raise their events, so listeners already read the new count. Hold and SettleHeld split one
 * spend in two: the first lowers the visible count, the second lowers the record.
 */
#include "world/storage/StorageModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/saves/SaveRangeCheck.h"
#include "engine/log/Log.h"
#include "base/json/TryEnum.h"
#include "base/utils/UsableCount.h"

namespace campfire {

StorageModel::StorageModel(engine::di::Injector& injector) : ASavableModel(injector) { Start(); }

StorageModel::StorageModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines)
    : ASavableModel(saves, coroutines) {
    Start();
}

void StorageModel::Start() {
    SavesLoad();
    // A damaged document may hold a negative or non-number count; the wallet never does.
    for (auto& [item, count] : SaveData->StorageItems) {
        if (UsableCount::Is(count)) continue;
        engine::log::Warning("STORAGE :: the stored count of currency " + std::to_string(item) + " was unusable; it is 0 now");
        count = 0;
    }
    if (SaveData->FreshSave) Add(eStorageItem::Pickaxe, kFreshPicks, false, eStorageSource::Base);
    // Nor more than could ever have been earned, the fresh picks included.
    SaveRangeCheck check("StorageModelSave");
    for (auto& [item, count] : SaveData->StorageItems) check.Count("stor", count);
    if (check.Report()) SavesUpdate();
}

// Inserts a zero count for an item not seen before and leaves an existing count as it is, so
// merely asking through Count also creates the entry.
double& StorageModel::Entry(eStorageItem item) {
    return SaveData->StorageItems.try_emplace(static_cast<std::int32_t>(item), 0.0).first->second;
}

bool StorageModel::IsUsableCount(const char* operation, eStorageItem item, double count) {
    // Every add and take asks: the item's name is spelled only for the warning.
    if (UsableCount::Is(count)) return true;
    return UsableCount::Check("STORAGE ::", operation, count, TryEnum<eStorageItem>::Text(item), "counts are never negative");
}

void StorageModel::Add(eStorageItem item, double count, bool notUpdateInstant, eStorageSource source) {
    double& stored = Entry(item);
    if (!IsUsableCount("add", item, count)) return;
    stored += count;
    SavesUpdate();
    OnCurrencyUpdated.Raise(item);
    OnAddCurrency.Raise(AddCurrencyData{item, count, notUpdateInstant, source});
}

void StorageModel::Take(eStorageItem item, double count) {
    double& stored = Entry(item);
    if (!IsUsableCount("take", item, count)) return;
    // Held units stay out of reach: with 10 stored and 4 held, taking 8 leaves 4 stored, not 2, so
    // SettleHeld still finds its share.
    stored = std::max(stored - count, Held(item));
    SavesUpdate();
    OnCurrencyUpdated.Raise(item);
    OnSpendCurrency.Raise(item, count);
}

void StorageModel::Hold(eStorageItem item, double count) {
    const double stored = Entry(item);
    if (!IsUsableCount("hold", item, count)) return;
    // Holds add up but stop at the stored count: with 5 stored and 3 held, holding 4 more gives 5,
    // and Count reads 0 instead of going negative.
    _held[item] = std::min(Held(item) + count, stored);
    OnCurrencyUpdated.Raise(item);
    OnSpendCurrency.Raise(item, count);
}

// Settles everything held for the item at once. No event is raised because the visible count does
// not move: 10 stored with 4 held reads 6, and so does 6 stored with none held.
void StorageModel::SettleHeld(eStorageItem item) {
    const auto it = _held.find(item);
    if (it == _held.end()) return;
    double& stored = Entry(item);
    stored = std::max(stored - it->second, 0.0);
    _held.erase(it);
    SavesUpdate();
}

double StorageModel::Held(eStorageItem item) const {
    const auto it = _held.find(item);
    return it == _held.end() ? 0.0 : it->second;
}

bool StorageModel::CanTake(eStorageItem item, double count) { return count <= Count(item); }

double StorageModel::Count(eStorageItem item) { return Entry(item) - Held(item); }

double StorageModel::Peek(eStorageItem item) const {
    if (!SaveData) return 0;
    const auto it = SaveData->StorageItems.find(static_cast<std::int32_t>(item));
    return it == SaveData->StorageItems.end() ? 0 : it->second - Held(item);
}

}  // namespace campfire
