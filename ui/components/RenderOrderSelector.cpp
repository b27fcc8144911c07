/*
 * Gives one pair of order and layer accessors over two unrelated renderer types. The renderer is
 * held as a plain component, and each accessor finds its real type by dynamic_cast, which also
 * turns a null renderer into the "do nothing" case.
 */
#include "ui/components/RenderOrderSelector.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace campfire {

engine::Component* RenderOrderSelector::FindRenderer(engine::SceneObject& object) {
    // An object with both a canvas and a mesh renderer is handled through its canvas.
    if (auto* canvas = object.GetComponent<engine::Canvas>()) return canvas;
    if (auto* mesh = object.GetComponent<engine::render::MeshRenderer>()) return mesh;
    return nullptr;
}

void RenderOrderSelector::Awake() {
    // A renderer already set wins over rendererObject. The object is looked at only here, so
    // changing rendererObject later has no effect on its own.
    if (!renderer && rendererObject) renderer = FindRenderer(*rendererObject);
}

int RenderOrderSelector::RenderOrder() const {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(renderer)) return canvas->sortOrder;
    if (auto* mesh = dynamic_cast<engine::render::MeshRenderer*>(renderer)) return mesh->sortingOrder;
    return 0;
}

void RenderOrderSelector::RenderOrder(int order) {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(renderer)) canvas->sortOrder = order;
    else if (auto* mesh = dynamic_cast<engine::render::MeshRenderer*>(renderer)) mesh->sortingOrder = order;
}

int RenderOrderSelector::RenderLayer() const {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(renderer)) return canvas->sortingLayer;
    if (auto* mesh = dynamic_cast<engine::render::MeshRenderer*>(renderer)) return mesh->sortingLayer;
    return 0;
}

void RenderOrderSelector::RenderLayer(int layer) {
    if (auto* canvas = dynamic_cast<engine::Canvas*>(renderer)) canvas->sortingLayer = layer;
    else if (auto* mesh = dynamic_cast<engine::render::MeshRenderer*>(renderer)) mesh->sortingLayer = layer;
}

}  // namespace campfire
