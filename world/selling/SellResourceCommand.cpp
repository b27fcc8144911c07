/*
 * Completes one sale: it checks the request, cuts it down to the stock, credits the coins, starts
 * their animation, then takes the units and announces the sale. Units and income are settled
 * before the first change, so wallet, stock and events agree on the same numbers.
 */
#include "world/selling/SellResourceCommand.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "base/json/TryEnum.h"
#include "world/storage/StorageModel.h"
#include "world/resources/ResourcesModel.h"

namespace campfire {

SellResourceCommand::SellResourceCommand(engine::di::Injector& injector, const SellResourceData& data)
    : _storage(injector.Get<StorageModel>()),
      _resources(injector.Get<ResourcesModel>()),
      _particles(&injector.Get<ShowHUDParticleAnimationSignal>()),
      _data(data) {}

// Written as a negated comparison so that a NaN income also gives 0. An income of 0.5 flies no
// coin, 3.7 flies 3 and 250 flies 4.
int SellResourceCommand::ParticleCount(double income) {
    if (!(income >= 1)) return 0;
    return income < 4 ? static_cast<int>(std::trunc(income)) : 4;
}

void SellResourceCommand::Execute() {
    const eResourceItem type = _data.SoldResource;
    // Checked before any coins are credited, because TakeResource silently ignores an unknown type
    // and the sale would be paid for nothing.
    if (!_resources.GetResource(type)) {
        engine::log::Warning("SELL :: a sale of " + TryEnum<eResourceItem>::Text(type) + ", which is not a stored resource, was ignored");
        return;
    }
    double units = _data.ResourceAmount;
    double income = _data.CurrencyIncome;
    // An income of 0 is accepted, so worthless units can still be sold; 0 units are not.
    if (!std::isfinite(units) || !std::isfinite(income) || units <= 0 || income < 0) {
        engine::log::Warning("SELL :: a sale of " + std::to_string(units) + " " + TryEnum<eResourceItem>::Text(type) +
                             " for " + std::to_string(income) + " coins was ignored");
        return;
    }
    const double stored = _resources.ResourceAmount(type);
    if (units > stored) {
        engine::log::Warning("SELL :: " + std::to_string(units) + " " + TryEnum<eResourceItem>::Text(type) +
                             " offered for sale but " + std::to_string(stored) + " stored; selling what is stored");
        // Ten units offered for 50 coins with 4 stored become 4 units for 50 * (4 / 10) = 20
        // coins. The income must be scaled before units is overwritten.
        income = stored > 0 ? income * (stored / units) : 0;
        units = stored;
        if (units <= 0) return;
    }
    // The counter waits for the coins only when some fly; otherwise it shows the sale at once.
    const int particles = _particles ? ParticleCount(income) : 0;
    _storage.Add(eStorageItem::Soft, income, particles > 0, eStorageSource::Base);
    if (particles > 0) {
        const glm::vec3 from = _data.CoinsFrom.value_or(glm::vec3(270.f, 480.f, 0.f));
        _particles->Dispatch(HUDParticleAnimationParameters(eParticleAnimationType::SoftCurrency, from,
                                                            particles, 0.f, income, true,
                                                            eResourceItem::Undefined, {}));
    }
    // Raises the stock and spending events first, then the sale event. Listeners to either find
    // the coins already credited.
    _resources.TakeResource(type, units);
    _resources.EventResourceSell(type, units);
}

}  // namespace campfire
