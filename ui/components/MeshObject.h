#pragma once

#include "ui/components/BaseObject.h"
#include "ui/components/MeshObjectOf.h"

namespace campfire {

// A plain scene component with its children's renderers.
class MeshObject : public MeshObjectOf<BaseObject> {};

}  // namespace campfire
