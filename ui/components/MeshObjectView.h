#pragma once

#include "ui/components/BaseObjectView.h"
#include "ui/components/MeshObjectOf.h"

namespace campfire {

// An injected scene component with its children's renderers.
class MeshObjectView : public MeshObjectOf<BaseObjectView> {};

}  // namespace campfire
