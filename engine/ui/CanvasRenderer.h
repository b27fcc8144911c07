#pragma once

namespace engine {

namespace render {
class DrawList;
class Font;
}  // namespace render
class SceneManager;

// Walks the active canvases of every open scene, lowest sort order first, and draws their
// graphics in hierarchy order, faded by their canvas groups.
class CanvasRenderer {
public:
    static void Draw(const SceneManager& scenes, render::DrawList& list, const render::Font* font, float canvasWidth, float canvasHeight);
};

}  // namespace engine
