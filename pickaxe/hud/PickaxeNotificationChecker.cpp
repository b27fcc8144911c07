/*
 * Keeps a badge in step with two cached flags, one for owned picks and one for an affordable
 * upgrade; either one turns it on. Nothing is tracked until the campfire reaches the unlock level.
 * Initialize then computes both flags and subscribes to the storage and upgrade events, whose
 * handlers recompute only the flag concerned.
 */
#include "pickaxe/hud/PickaxeNotificationChecker.h"

#include "base/constants/Gameplay.h"
#include "engine/assets/ComponentFields.h"
#include "engine/di/Injector.h"
#include "engine/scene/SceneObject.h"
#include "pickaxe/PickaxeModel.h"
#include "units/pickaxe/IPickaxeLootData.h"
#include "world/facilities/MapFacilitiesModel.h"
#include "world/storage/StorageModel.h"

namespace campfire {

void PickaxeNotificationChecker::ReadFields(const engine::ComponentFields& f) { f.ReadObject("notification", notification); }

void PickaxeNotificationChecker::Inject(engine::di::Injector& injector) {
    _pickaxe = injector.TryGet<PickaxeModel>();
    _storage = injector.TryGet<StorageModel>();
    _facilities = injector.TryGet<MapFacilitiesModel>();
}

void PickaxeNotificationChecker::Start() {
    // Both flags are still false, so this hides the badge, even if a missing model ends Start on
    // the next line.
    Refresh();
    if (!_pickaxe || !_storage || !_facilities) return;
    constexpr int unlock = Constants::Gameplay::PickaxeUnlockCampfireLevel;
    if (_facilities->GetFacilityLevel(eFacilityType::CampFire) >= unlock) Initialize();
    _levelUp = _facilities->OnFacilityLevelup.Subscribe([this](eFacilityType type) {
        // Equality, not "at least": further level-ups of the campfire must not run Initialize
        // again, as it would subscribe anew.
        if (type == eFacilityType::CampFire && _facilities->GetFacilityLevel(eFacilityType::CampFire) == unlock) Initialize();
    });
}

void PickaxeNotificationChecker::OnDestroy() {
    _levelUp.Reset();
    _currency.Reset();
    _upgrade.Reset();
}

void PickaxeNotificationChecker::Initialize() {
    _canShowByCurrency = _storage->Count(eStorageItem::Pickaxe) > 0;
    _canShowByUpgrade = CanUpgrade();
    Refresh();
    _currency = _storage->OnCurrencyUpdated.Subscribe([this](eStorageItem item) {
        // Only these two currencies matter; for others the flags keep their values and Refresh
        // changes nothing.
        if (item == eStorageItem::Hard) _canShowByUpgrade = CanUpgrade();
        else if (item == eStorageItem::Pickaxe) _canShowByCurrency = _storage->Count(eStorageItem::Pickaxe) > 0;
        Refresh();
    });
    // CanUpgrade also depends on the pick's level and on whether an upgrade is running, which a
    // change of currency alone would not report.
    _upgrade = _pickaxe->OnPickaxeUpgrade.Subscribe([this] {
        _canShowByUpgrade = CanUpgrade();
        Refresh();
    });
}

bool PickaxeNotificationChecker::CanUpgrade() const {
    const IPickaxeLootData& loot = _pickaxe->LootData();
    // Tested before the price, so upgrade data is requested only when no upgrade is running and
    // the pick is below its maximum level.
    if (loot.IsUpgradeActive() || loot.PickaxeLevel() >= _pickaxe->GetMaxPickaxeLevel()) return false;
    return _storage->CanTake(eStorageItem::Hard, _pickaxe->GetPickaxeUpgradeData().Price);
}

void PickaxeNotificationChecker::Refresh() {
    if (notification) notification->SetActive(IsShown());
}

}  // namespace campfire
