#pragma once

#include <cstdint>

#include "core/saves/ASaveData.h"
#include "ui/utils/OrderedMap.h"

namespace campfire {

// The wallet: count by currency number, in the order the currencies were first touched (the
// order the document lists them). A currency never touched has no entry.
struct StorageModelSave : ASaveData {
    OrderedMap<std::int32_t, double> StorageItems;

    template <class V>
    void Visit(V& v) {
        v("stor", StorageItems);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
