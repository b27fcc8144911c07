#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace campfire {

// Reads and switches the draw order of a renderer: a canvas (a world sprite's canvas, or a
// nested one that overrides its sorting) or a mesh renderer. Without one, or with a component
// that draws nothing, the getters give 0 and the setters do nothing.
class RenderOrderSelector : public engine::Component {
public:
    engine::Component* renderer = nullptr;
    // Templates name the renderer's object; its canvas or mesh renderer is taken on Awake.
    engine::SceneObject* rendererObject = nullptr;

    int RenderOrder() const;
    void RenderOrder(int order);
    int RenderLayer() const;
    void RenderLayer(int layer);

    // The renderer on `object` this selector can work with; null when there is none.
    static engine::Component* FindRenderer(engine::SceneObject& object);

protected:
    void Awake() override;
};

}  // namespace campfire
