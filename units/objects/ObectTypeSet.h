#pragma once

#include "base/enums/eUnitObject.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// An object a unit shows (or a point on its body) by the kind it stands for.
struct ObectTypeSet {
    eUnitObject ObjectType = eUnitObject::Undefined;
    engine::SceneObject* Object = nullptr;
};

}  // namespace campfire
