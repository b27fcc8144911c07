#pragma once

#include "engine/math/Color.h"
#include "units/core/eSpecialEffect.h"

namespace campfire {

// The text tint of an effect's labels: a four-corner gradient.
struct EffectColor {
    eSpecialEffect Effect = eSpecialEffect::Undefined;
    engine::Color TopLeft = engine::Color::White();
    engine::Color TopRight = engine::Color::White();
    engine::Color BottomLeft = engine::Color::White();
    engine::Color BottomRight = engine::Color::White();
};

}  // namespace campfire
