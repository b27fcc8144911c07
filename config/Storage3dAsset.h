#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

// The object a unit carries for one item of a resource, and the step between stacked items.
struct Storage3dAsset {
    std::string StorageAsset;  // object template
    float Height = 0;

    void ReadFields(JsonFieldReader& r) {
        r.Read("StorageAsset", StorageAsset);
        r.Read("Height", Height);
    }
};

}  // namespace campfire
