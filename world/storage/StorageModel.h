#pragma once

#include <map>

#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/storage/AddCurrencyData.h"
#include "world/storage/StorageModelSave.h"

namespace campfire {

// The wallet: coins, gems, picks, ad tickets and speed-up tokens. Counts never go below 0.
class StorageModel : public ASavableModel<StorageModelSave> {
public:
    // Picks a fresh wallet starts with.
    static constexpr double kFreshPicks = 15;

    explicit StorageModel(engine::di::Injector& injector);
    StorageModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines);

    void Add(eStorageItem item, double count, bool notUpdateInstant = false, eStorageSource source = eStorageSource::Base);
    void Take(eStorageItem item, double count);
    // Spent from what the wallet shows and can spend, while its record keeps the count until
    // SettleHeld: a spend whose outcome is still to come (a loot run's piece) is not lost to a
    // kill before that outcome is saved.
    void Hold(eStorageItem item, double count);
    // The held count leaves the record too, saved with the outcome's own records.
    void SettleHeld(eStorageItem item);
    bool CanTake(eStorageItem item, double count);
    double Count(eStorageItem item);
    // The count without creating an entry for it (what a display reads: showing the wallet never
    // changes its record).
    double Peek(eStorageItem item) const;

    engine::Event<eStorageItem> OnCurrencyUpdated;
    engine::Event<const AddCurrencyData&> OnAddCurrency;
    engine::Event<eStorageItem, double> OnSpendCurrency;

private:
    void Start();
    double& Entry(eStorageItem item);
    double Held(eStorageItem item) const;
    static bool IsUsableCount(const char* operation, eStorageItem item, double count);

    std::map<eStorageItem, double> _held;
};

}  // namespace campfire
