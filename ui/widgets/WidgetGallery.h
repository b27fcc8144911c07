#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace campfire {

// A screen of every canvas widget (panels, buttons, icons, fills, the progress bar's modes,
// rich text, a typewriter, a slider, a scroll list), on top of everything: for looking at the
// interface at any window size (campfire --widget-gallery).
class WidgetGallery {
public:
    static engine::SceneObject& Build(engine::Runtime& runtime);
};

}  // namespace campfire
