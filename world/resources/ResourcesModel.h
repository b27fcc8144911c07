#pragma once

#include <memory>
#include <vector>

#include "config/ResourcesJson.h"
#include "core/saves/ASavableModel.h"
#include "engine/core/Event.h"
#include "world/resources/ItemResource.h"
#include "world/resources/RawResource.h"
#include "world/resources/RefinedResource.h"
#include "world/resources/ResourcesModelSave.h"
#include "world/resources/StorageCraftUpgradeEffects.h"

namespace campfire {

class ISalesRevenuesEffects;
class ResourcesAssetsConfig;

// The player's stock of every resource: amounts, unlocks, survivors per raw resource and sale
// prices. Amounts never go below 0; what is added is rounded to whole units.
class ResourcesModel : public ASavableModel<ResourcesModelSave> {
public:
    explicit ResourcesModel(engine::di::Injector& injector);
    // Without the injection framework (tests, benchmarks): the configuration and assets given.
    ResourcesModel(LocalSaveManagerService& saves, CoroutineProviderService& coroutines,
                   std::vector<ResourcesJson> configs, const ResourcesAssetsConfig* assets,
                   const ISalesRevenuesEffects* gearEffects);

    void AddResource(eResourceItem resourceType, double count, bool wasRefund = false);
    void TakeResource(eResourceItem resourceType, double count);
    bool CanTakeResource(eResourceItem resourceType, double count) const;
    double ResourceAmount(eResourceItem resourceType) const;
    void UnlockResource(eResourceItem resourceType);
    bool IsResourceUnlocked(eResourceItem resourceType) const;
    eResourceSubtype GetResourceSubtype(eResourceItem resourceType) const;
    std::string GetResourceIcon(eResourceItem resourceType) const;

    Resource* GetResource(eResourceItem resourceType) const;
    RawResource* GetRawResource(eResourceItem resourceType) const;
    RefinedResource* GetRefinedResource(eResourceItem resourceType) const;
    ItemResource* GetItemResource(eResourceItem resourceType) const;
    std::vector<Resource*> GetResourcesListBySubtype(eResourceSubtype subtype) const;
    std::vector<RawResource*> RawResources() const;
    std::vector<RefinedResource*> RefinedResources() const;
    std::vector<ItemResource*> ItemResources() const;

    void UpdateAssignResource(eResourceItem resourceType);
    void EventResourceSell(eResourceItem resourceType, double amount);

    StorageCraftUpgradeEffects& CraftUpgradeEffects() { return _craftUpgradeEffects; }

    engine::Event<eResourceItem> OnResourceUpdated;
    engine::Event<eResourceItem, double, bool> OnAddResource;
    engine::Event<eResourceItem, double> OnSpendResource;
    engine::Event<eResourceItem, double> OnResourceSell;
    engine::Event<eResourceItem> OnResourceAssignUpdated;

    // Writes the record now (tests and benchmarks; the game writes half a second after a change).
    void SaveNow() { ImmediateSave(); }

private:
    void Start();
    void CheckSaves();
    void CreateResources();
    std::optional<ResourcesJson> ConfigOf(eResourceItem type) const;
    Resource::Assets AssetsOf(eResourceItem type) const;
    // A count that would make stock negative or not a number is refused with a log line.
    static bool IsUsableCount(const char* operation, eResourceItem type, double count);

    std::vector<ResourcesJson> _configs;
    const ResourcesAssetsConfig* _assets = nullptr;
    const ISalesRevenuesEffects* _gearEffects = nullptr;
    StorageCraftUpgradeEffects _craftUpgradeEffects;

    std::vector<std::unique_ptr<Resource>> _owned;
    std::vector<Resource*> _resources;
    std::vector<RawResource*> _raw;
    std::vector<RefinedResource*> _refined;
    std::vector<ItemResource*> _items;
};

}  // namespace campfire
