#pragma once

#include "engine/scene/Component.h"

namespace campfire {

// The off-screen stage that draws the expedition hero in his gear for the gear windows.
class GachaCharRenderController : public engine::Component {};

}  // namespace campfire
