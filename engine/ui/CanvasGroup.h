#pragma once

#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Fades everything below it, and can take it out of touch handling: not interactable (buttons
// and sliders ignore presses) or not blocking raycasts (touches pass through to what is
// below). Groups multiply down the tree unless one ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The groups at and above `object` let it be pressed.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace engine
