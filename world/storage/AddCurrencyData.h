#pragma once

#include "base/enums/eStorageItem.h"
#include "world/storage/eStorageSource.h"

namespace campfire {

// What the wallet reports with each addition.
struct AddCurrencyData {
    eStorageItem Item = eStorageItem::Undefined;
    double Count = 0;
    // The HUD counter should wait for the flying particles instead of jumping at once.
    bool NotUpdateInstant = false;
    eStorageSource Source = eStorageSource::Base;
};

}  // namespace campfire
