#pragma once

#include "units/presentation/eEmojyType.h"

namespace engine::particles {
class ParticleSystem;
}

namespace campfire {

// One particle emote of a unit.
struct EmojySet {
    eEmojyType Type = eEmojyType::Happy;
    engine::particles::ParticleSystem* Vfx = nullptr;
};

}  // namespace campfire
