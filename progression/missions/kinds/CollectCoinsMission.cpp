/*
 * Counts soft currency as it is added to the storage, leaving out what missions pay. Its target
 * has to be set before the description, which prints it; the go button forces the storage window
 * open.
 */
#include "progression/missions/kinds/CollectCoinsMission.h"

#include "engine/di/Injector.h"
#include "ui/windows/WindowsService.h"
#include "world/storage/StorageModel.h"
#include "world/storage/StorageWindowRequest.h"

namespace campfire {

void CollectCoinsMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    SetDescription({Idle(Params().TargetValue)});
    AMission::GetParameters();
}

void CollectCoinsMission::LoadParameters() {
    LoadCounting();
    SetDescription({Idle(Params().TargetValue)});
    AMission::LoadParameters();
}

void CollectCoinsMission::Subscribe() {
    auto* storage = _injector->TryGet<StorageModel>();
    if (!storage) return;
    _subscription = storage->OnAddCurrency.Subscribe([this](const AddCurrencyData& data) {
        // Without the source test a mission's payout would feed this count: 50 from elsewhere and
        // 100 from a mission add 50.
        if (data.Item == eStorageItem::Soft && data.Source != eStorageSource::Mission) Count(data.Count);
    });
}

void CollectCoinsMission::FocusOnMissionTarget() {
    if (!_windows) return;
    auto request = std::make_shared<StorageWindowRequest>();
    request->QueueType = eWindowQueueType::Force;
    _windows->RequestWindow(request);
}

}  // namespace campfire
