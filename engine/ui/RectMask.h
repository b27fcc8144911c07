#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips everything below it to its rectangle, for drawing and for touches alike.
class RectMask : public Component {};

}  // namespace engine
