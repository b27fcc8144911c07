#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/ResourcesJson.h"
#include "engine/core/Event.h"
#include "world/resources/ResourceSave.h"

namespace campfire {

class ISalesRevenuesEffects;
class StorageCraftUpgradeEffects;

// A resource in storage: its save entry (shared with the model's record), its configuration
// and its display assets.
class Resource {
public:
    struct Assets {
        std::string Name;
        std::string SmallUiIcon;
        bool IsUnlocked = false;
    };

    Resource(std::shared_ptr<ResourceSave> save, std::optional<ResourcesJson> config, Assets assets,
             const StorageCraftUpgradeEffects& craftEffects, const ISalesRevenuesEffects* gearEffects);
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    eResourceItem ResourceType() const { return _save->Type; }
    eResourceSubtype ResourceSubtype() const { return _save->Subtype; }
    double Amount() const { return _save->Amount; }
    bool IsUnlocked() const { return _save->IsUnlocked; }
    const std::string& ResourceName() const { return _assets.Name; }
    const std::string& ResourceIcon() const { return _assets.SmallUiIcon; }
    // The configured base price of one unit; 0 when the resource is not configured.
    int SellPrice() const { return _config ? _config->SellPrice : 0; }

    // The price of one unit with the craft and gear boosts.
    int GetSellPrice() const;
    // Units the sales slider sells at that fraction: 0 below one stored unit, at least 1.
    double GetResourceByPercent(float salesPercent) const;
    // Coins for that fraction: 0 below one stored unit.
    double GetSalesIncome(float salesPercent) const;

    void Unlock() { _save->IsUnlocked = true; }
    // The amount is changed as given; the model rounds what it adds.
    void AddResource(double count);
    // Never below 0.
    void TakeResource(double count);

    engine::Event<> OnAmountUpdated;

protected:
    std::shared_ptr<ResourceSave> _save;

private:
    float GearSalesRevenues() const;

    std::optional<ResourcesJson> _config;
    Assets _assets;
    const StorageCraftUpgradeEffects& _craftEffects;
    const ISalesRevenuesEffects* _gearEffects;
};

}  // namespace campfire
