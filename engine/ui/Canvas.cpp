/*
 * Tells canvases that sort on their own from those that belong to a canvas above them.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/SceneObject.h"

namespace engine {

bool Canvas::IsSortingRoot() const {
    if (overrideSorting) return true;
    // The search starts at the parent because GetComponentInParent also looks at the object it is
    // called on.
    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace engine
