#include "ui/tutorial/TutorialMarker.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace campfire {

engine::Transform& TutorialMarker::PointerTransform() const {
    return _pointerTransform ? *_pointerTransform : Object().GetTransform();
}

}  // namespace campfire
