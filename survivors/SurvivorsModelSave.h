/*
 * Holds the survivors' saved state; Visit hands each field with its key to the visitor, then lets
 * the base add its own fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/saves/ASaveData.h"
#include "survivors/SurvivorSaveData.h"

namespace campfire {

struct SurvivorsModelSave : ASaveData {
    std::vector<std::shared_ptr<SurvivorSaveData>> Survivors;
    std::int32_t LastCampfireLevel = 1;

    template <class V>
    void Visit(V& v) {
        v("survivors", Survivors);
        v("campfire", LastCampfireLevel);
        ASaveData::Visit(v);
    }
};

}  // namespace campfire
