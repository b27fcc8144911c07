#pragma once

#include <glm/glm.hpp>

#include "engine/render/ReferenceSpace.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. Camera canvases draw below overlay ones; inside each mode canvases
// draw by ascending sorting layer, and inside a layer in ascending sort order. A canvas inside another one is part of it, unless it overrides
// the sorting: then it draws (and takes touches) at its own order, like a root.
// A world canvas is centred where its object's world position projects to on the screen, scaled
// by its object's scale; it is hidden while that point is behind the camera.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortOrder = 0;
    int sortingLayer = 0;
    bool overrideSorting = false;
    // Screen canvases: set to the screen's canvas size each frame. World canvases: their size.
    glm::vec2 size{render::ReferenceSpace::kReferenceWidth, render::ReferenceSpace::kReferenceHeight};
    // World canvases: > 0 draws it at its size this far from the camera, smaller farther off and
    // larger nearer (up to kMaxDistanceScale); 0 keeps one size at any distance.
    float referenceDistance = 0.f;
    static constexpr float kMaxDistanceScale = 4.f;

    // Draws and takes touches on its own (a root, or a nested canvas that overrides sorting).
    bool IsSortingRoot() const;
};

}  // namespace engine
