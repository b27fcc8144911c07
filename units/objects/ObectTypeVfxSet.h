#pragma once

#include "base/enums/eUnitObject.h"

namespace engine::particles {
class ParticleSystem;
}

namespace campfire {

// A particle effect tied to a kind of object (a weapon's shot).
struct ObectTypeVfxSet {
    eUnitObject ObjectType = eUnitObject::Undefined;
    engine::particles::ParticleSystem* Vfx = nullptr;
};

}  // namespace campfire
