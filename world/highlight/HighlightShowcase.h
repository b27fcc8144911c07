#pragma once

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace campfire {

// Dims the top row of the widget gallery (campfire --widget-gallery) with a shade that spares
// its first "Button": how a tutorial spotlights one element.
class HighlightShowcase {
public:
    HighlightShowcase() = delete;
    // False when the gallery has no such button (nothing is added then).
    static bool AddTo(engine::Runtime& runtime, engine::SceneObject& gallery);
};

}  // namespace campfire
