#pragma once

#include <string>

#include "base/json/JsonFieldReader.h"
#include "base/enums/eUnitObject.h"

namespace campfire {

// One entry of a list keyed by unit object: the template (or effect template) it stands for.
struct UnitObjectAsset {
    eUnitObject Type = eUnitObject::Undefined;
    std::string Obj;

    void ReadFields(JsonFieldReader& r) {
        r.Read("Type", Type);
        r.Read("Obj", Obj);
    }
};

}  // namespace campfire
