#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace campfire {

class GachaCharRenderController;
class GachaPlayerPreview;

// The gear preview on the widget gallery, to look at and drag before any window shows it: a
// framed raw image of the preview's texture with its pointer handler. It waits for the start
// sequence to spawn the controller, then opens the preview as a window would. The gallery stays
// up to the end, so the preview is never released.
class GachaPreviewShowcase : public engine::Component {
public:
    static GachaPreviewShowcase& AddTo(engine::Runtime& runtime, engine::SceneObject& gallery);

    GachaPlayerPreview* _preview = nullptr;
    GachaCharRenderController* _controller = nullptr;

protected:
    void Update() override;
};

}  // namespace campfire
