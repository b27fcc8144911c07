/*
 * Works out sell prices and sale amounts for a stored resource and changes the amount kept in its
 * shared save entry. The price combines the configured value with crafting and gear boosts, and
 * sales income builds on that price. Both amount changes raise OnAmountUpdated after the write, so
 * listeners read the new value.
 */
#include "world/resources/Resource.h"

#include <algorithm>
#include <cmath>

#include "base/utils/RoundingExtensions.h"
#include "world/resources/ISalesRevenuesEffects.h"
#include "world/resources/StorageCraftUpgradeEffects.h"

namespace campfire {

Resource::Resource(std::shared_ptr<ResourceSave> save, std::optional<ResourcesJson> config, Assets assets,
                   const StorageCraftUpgradeEffects& craftEffects, const ISalesRevenuesEffects* gearEffects)
    : _save(std::move(save)),
      _config(std::move(config)),
      _assets(std::move(assets)),
      _craftEffects(craftEffects),
      _gearEffects(gearEffects) {}

float Resource::GearSalesRevenues() const { return _gearEffects ? _gearEffects->SalesRevenues() : 1.0f; }

int Resource::GetSellPrice() const {
    const float price = static_cast<float>(SellPrice());
    const float gear = GearSalesRevenues();
    float boost = gear;
    switch (ResourceSubtype()) {
        case eResourceSubtype::Raw: boost = gear; break;
        // The bonuses add up instead of multiplying: a craft boost of 1.5 and gear of 1.2 give
        // 1.7, so a price of 10 becomes 17.
        case eResourceSubtype::Refined: boost = _craftEffects.RefinedItemsValueBoost + gear - 1.0f; break;
        case eResourceSubtype::Item: boost = _craftEffects.CompoundItemsValueBoost + gear - 1.0f; break;
    }
    const float product = boost * price;
    if (!std::isfinite(product)) return 0;
    const double rounded = RoundingExtensions::RoundToEven(static_cast<double>(product));
    // A price that does not fit an int is a configuration fault; clamp rather than overflow.
    return static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

double Resource::GetResourceByPercent(float salesPercent) const {
    const double amount = Amount();
    if (amount < 1) return 0;
    const double part = amount * static_cast<double>(salesPercent);
    // A sale from a stock of at least 1 moves at least one unit: 5 at 0.1 gives 0.5 and returns 1,
    // while 9 at 0.25 gives 2.25 and returns 2.
    if (part < 1) return 1;
    return RoundingExtensions::RoundToNearest(part);
}

double Resource::GetSalesIncome(float salesPercent) const {
    const double amount = Amount();
    if (amount < 1) return 0;
    // Same one-unit minimum as GetResourceByPercent, so the income matches the units that method
    // reports.
    const double units = std::max(RoundingExtensions::RoundToNearest(amount * static_cast<double>(salesPercent)), 1.0);
    return units * GetSellPrice();
}

void Resource::AddResource(double count) {
    _save->Amount += count;
    OnAmountUpdated.Raise();
}

void Resource::TakeResource(double count) {
    // Taking 8 from 5 leaves 0, and the caller is not told of the shortfall.
    _save->Amount = std::max(_save->Amount - count, 0.0);
    OnAmountUpdated.Raise();
}

}  // namespace campfire
