#pragma once

namespace engine {
class Runtime;
class SceneObject;
class SpriteLibrary;
}  // namespace engine

namespace campfire {

// A screen of every canvas widget (panels, buttons, icons, fills, the progress bar's modes,
// rich text, a typewriter, a slider, a scroll list, a glowing button, a shaded frame, UI
// particles and a picture painted off screen from sprites), on top of everything: for looking
// at the interface at any window size (campfire --widget-gallery). The painted picture needs the
// runtime's renderer and the uploaded sprites; without them it is left out.
class WidgetGallery {
public:
    static engine::SceneObject& Build(engine::Runtime& runtime, const engine::SpriteLibrary* sprites = nullptr);
};

}  // namespace campfire
