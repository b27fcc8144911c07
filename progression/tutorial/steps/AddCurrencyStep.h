#pragma once

#include "base/enums/eStorageItem.h"
#include "progression/tutorial/ATutorialStep.h"

namespace campfire {

class StorageModel;

// Gives currency, as a gift (no sale, no particles).
class AddCurrencyStep : public ATutorialStep {
public:
    AddCurrencyStep(eStorageItem currencyType, double count) : _currencyType(currencyType), _count(count) {}
    void Inject(engine::di::Injector& injector) override;
    void Start() override;

private:
    eStorageItem _currencyType;
    double _count;
    StorageModel* _storage = nullptr;
};

}  // namespace campfire
