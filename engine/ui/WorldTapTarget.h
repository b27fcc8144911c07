#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Marks an element of a world canvas (a button over a figure) as one that answers taps itself:
// a touch that lands on it belongs to the interface, so the map's tap selection below it does
// not fire as well. Such canvases keep one size on the screen however far the camera zooms.
class WorldTapTarget : public Component {
public:
    // True when the object or one of its parents carries an enabled target.
    static bool Takes(const SceneObject& hit);
};

}  // namespace engine
