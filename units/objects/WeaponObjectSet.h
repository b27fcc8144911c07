#pragma once

#include "base/enums/ePickaxeItems.h"
#include "base/enums/eUnitObject.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// A weapon the unit carries: its object, and where it sits in the hand and on the body.
struct WeaponObjectSet {
    ePickaxeItems Item = ePickaxeItems::Undefined;
    eUnitObject ItemObjectType = eUnitObject::Undefined;
    engine::SceneObject* Object = nullptr;
    bool IsHolstered = false;
    bool CanHolster = false;
    engine::SceneObject* ActiveParent = nullptr;
    engine::SceneObject* HolsteredParent = nullptr;
};

}  // namespace campfire
