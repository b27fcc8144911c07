/*
 * Keeps a badge in step with whether the model reports a node that can be bought. Start evaluates
 * it once, then resource changes and some currency changes trigger a new check until OnDestroy.
 */
#include "crafting/ui/CraftUpgradesNotificationChecker.h"

#include "crafting/upgrades/CraftUpgradesModel.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "world/resources/ResourcesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void CraftUpgradesNotificationChecker::Inject(engine::di::Injector& injector) {
    _model = &injector.Get<CraftUpgradesModel>();
    _resources = &injector.Get<ResourcesModel>();
    _storage = &injector.Get<StorageModel>();
}

void CraftUpgradesNotificationChecker::Start() {
    // The subscriptions only tell of later changes, so the first state has to be set here.
    CheckNotification();
    // The resource type is ignored, as the check covers the whole tree anyway.
    if (_resources) _resourceUpdated = _resources->OnResourceUpdated.Subscribe([this](eResourceItem) { CheckNotification(); });
    if (_storage)
        _currencyUpdated = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem currency) {
            // Coins matter here only once the way to the next region is open.
            if (currency == eStorageItem::Soft && _model && _model->HasActiveNextRegionUpgrade()) CheckNotification();
        });
}

void CraftUpgradesNotificationChecker::OnDestroy() {
    _resourceUpdated.Reset();
    _currencyUpdated.Reset();
}

void CraftUpgradesNotificationChecker::CheckNotification() {
    // Without a model the badge is hidden.
    if (notification) notification->SetActive(_model && _model->CanPurchaseAnyUpgrade());
}

}  // namespace campfire
