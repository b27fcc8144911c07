#pragma once

#include "engine/di/View.h"
#include "ui/components/ObjectAccessors.h"

namespace campfire {

// BaseObject's accessors for components that take injection: the view's own creation step
// runs first, then the transform is cached.
class BaseObjectView : public ObjectAccessors<engine::di::View> {};

}  // namespace campfire
