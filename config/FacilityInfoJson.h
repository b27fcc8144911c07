/*
 * Carries a facility's name and description, both read as plain strings through one reader.
 */
#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"

namespace campfire {

struct FacilityInfoJson {
    std::string Name;
    std::string Description;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Name", Name);
        r.Read("Description", Description);
    }
};

}  // namespace campfire
