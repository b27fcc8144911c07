#include "world/selling/AddCurrencyCommand.h"

#include <algorithm>
#include <cmath>

#include "world/currencies/StorageModel.h"

namespace campfire {

AddCurrencyCommand::AddCurrencyCommand(engine::di::Injector& injector, const eStorageItem& currencyType, const double& count)
    : _storage(injector.Get<StorageModel>()), _currencyType(currencyType), _count(count) {}

int AddCurrencyCommand::ParticleCount(double amount) {
    if (!(amount >= 1)) return 0;
    return static_cast<int>(std::min(std::trunc(amount), 5.0));
}

void AddCurrencyCommand::Execute() { _storage.Add(_currencyType, _count, false, eStorageSource::Base); }

}  // namespace campfire
