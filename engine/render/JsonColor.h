#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"

namespace engine::render {

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1. False (out untouched) otherwise.
bool ReadJsonColor(const nlohmann::json& value, Color& out);

}  // namespace engine::render
