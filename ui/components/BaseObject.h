#pragma once

#include "engine/scene/Component.h"
#include "ui/components/ObjectAccessors.h"

namespace campfire {

// The common base of the game's plain scene components.
class BaseObject : public ObjectAccessors<engine::Component> {};

}  // namespace campfire
