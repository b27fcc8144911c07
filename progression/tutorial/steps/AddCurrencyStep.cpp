/*
 * Adds the set amount to storage and finishes at once; without a storage model nothing is added,
 * yet the script still moves on.
 */
#include "progression/tutorial/steps/AddCurrencyStep.h"

#include "engine/di/Injector.h"
#include "world/storage/StorageModel.h"
#include "world/storage/eStorageSource.h"

namespace campfire {

void AddCurrencyStep::Inject(engine::di::Injector& injector) { _storage = injector.TryGet<StorageModel>(); }

void AddCurrencyStep::Start() {
    if (_storage) _storage->Add(_currencyType, _count, false, eStorageSource::Base);
    FinishStep();
}

}  // namespace campfire
