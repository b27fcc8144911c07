#pragma once

#include <cstdint>
#include <map>

#include "core/saves/ASaveData.h"

namespace campfire {

// The wallet: count by currency number. A currency never touched has no entry.
struct StorageModelSave : ASaveData {
    static constexpr const char* kSaveName = "StorageModelSave";

    std::map<std::int32_t, double> StorageItems;

    template <class V>
    void Visit(V& v) {
        v("stor", StorageItems);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
