#include "world/selling/SellResourceCommand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "ui/json/TryEnum.h"
#include "world/currencies/StorageModel.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

SellResourceCommand::SellResourceCommand(engine::di::Injector& injector, const SellResourceData& data)
    : _storage(injector.Get<StorageModel>()), _resources(injector.Get<ResourcesModel>()), _data(data) {}

int SellResourceCommand::ParticleCount(double income) {
    if (!(income >= 1)) return 0;
    return income < 4 ? static_cast<int>(std::trunc(income)) : 4;
}

void SellResourceCommand::Execute() {
    if (!_data.SoldResource) {
        engine::log::Warning("SELL :: a sale without a resource was ignored");
        return;
    }
    const eResourceItem type = _data.SoldResource->ResourceType();
    double units = _data.ResourceAmount;
    double income = _data.CurrencyIncome;
    if (!std::isfinite(units) || !std::isfinite(income) || units <= 0 || income < 0) {
        engine::log::Warning("SELL :: a sale of " + std::to_string(units) + " " + TryEnum<eResourceItem>::Text(type) +
                             " for " + std::to_string(income) + " coins was ignored");
        return;
    }
    const double stored = _resources.ResourceAmount(type);
    if (units > stored) {
        engine::log::Warning("SELL :: " + std::to_string(units) + " " + TryEnum<eResourceItem>::Text(type) +
                             " offered for sale but " + std::to_string(stored) + " stored; selling what is stored");
        income = stored > 0 ? income * (stored / units) : 0;
        units = stored;
        if (units <= 0) return;
    }
    _storage.Add(eStorageItem::Soft, income, true, eStorageSource::Base);
    _resources.TakeResource(type, units);
    _resources.EventResourceSell(type, units);
}

}  // namespace campfire
