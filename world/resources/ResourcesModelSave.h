#pragma once

#include <memory>
#include <vector>

#include "core/saves/ASaveData.h"
#include "world/resources/RawResourceSave.h"
#include "world/resources/ResourceSave.h"

namespace campfire {

// Entries are shared with the model's run-time resources, which change them in place.
struct ResourcesModelSave : ASaveData {
    std::vector<std::shared_ptr<RawResourceSave>> RawResources;
    std::vector<std::shared_ptr<ResourceSave>> RefinedResources;
    std::vector<std::shared_ptr<ResourceSave>> ItemResources;

    template <class V>
    void Visit(V& v) {
        v("raw_res", RawResources);
        v("ref_res", RefinedResources);
        v("item_res", ItemResources);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
