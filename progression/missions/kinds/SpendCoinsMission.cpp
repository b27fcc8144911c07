/*
 * Counts soft currency as it is spent, whatever it is spent on. The target is set before the
 * description because the text prints it; without a storage model nothing is counted.
 */
#include "progression/missions/kinds/SpendCoinsMission.h"

#include "engine/di/Injector.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void SpendCoinsMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    SetDescription({Idle(Params().TargetValue)});
    AMission::GetParameters();
}

void SpendCoinsMission::LoadParameters() {
    LoadCounting();
    SetDescription({Idle(Params().TargetValue)});
    AMission::LoadParameters();
}

void SpendCoinsMission::Subscribe() {
    auto* storage = _injector->TryGet<StorageModel>();
    if (!storage) return;
    _subscription = storage->OnSpendCurrency.Subscribe([this](eStorageItem item, double amount) {
        if (item == eStorageItem::Soft) Count(amount);
    });
}

}  // namespace campfire
