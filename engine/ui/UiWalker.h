#pragma once

#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiScreen.h"

namespace engine {

class Canvas;
class SceneManager;
class SceneObject;

// One element of the UI tree as this frame sees it.
struct UiNode {
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;  // the canvas it draws with (its sorting root)
    render::Rect rect;  // laid out, before any scale or turn
    // Layout pixels to canvas pixels: the objects' scales and turns about their pivots, down
    // from the canvas. A node it would squash to nothing is not visited.
    render::Affine2D toScreen;
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    render::Rect clip;  // canvas pixels, when clipped (the box round a turned mask)
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    // False skips the node's children (and its Exit).
    virtual bool Enter(const UiNode& node) = 0;
    virtual void Exit(const UiNode& /*node*/) {}
};

// Walks every active canvas tree in drawing order (bottom first): world canvases, camera
// canvases, overlay canvases, each group by ascending sort order, a tree in hierarchy order.
// Lays out on the way: a layout group places its children before they are visited, a content
// size fitter sizes its object before its rectangle is taken. Layout ignores scale and turn;
// they apply to drawing and touches, inherited by children.
class UiWalker {
public:
    static void Walk(const SceneManager& scenes, const UiScreen& screen, UiVisitor& visitor);
    // The sorting roots in drawing order.
    static std::vector<Canvas*> SortedCanvases(const SceneManager& scenes);
    // One element's node as the walk would build it (without laying out its parents' groups):
    // false when no canvas is above it or a parent squashes it to nothing.
    static bool Locate(SceneObject& object, const UiScreen& screen, UiNode& node);
    // A canvas point in the element's own layout pixels (before its scales and turns), and its
    // laid-out rectangle there. False as Locate.
    static bool ToLocal(SceneObject& object, const UiScreen& screen, glm::vec2 canvasPoint, glm::vec2& local,
                        render::Rect* rect = nullptr);
};

}  // namespace engine
