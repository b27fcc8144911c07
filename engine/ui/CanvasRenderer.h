#pragma once

#include "engine/ui/UiScreen.h"

namespace engine {

namespace render {
class DrawList;
class Font;
}  // namespace render
class SceneManager;

// Draws every active canvas in drawing order (UiWalker), each graphic in hierarchy order,
// faded by its canvas groups and clipped by its masks, into one draw list.
class CanvasRenderer {
public:
    static void Draw(const SceneManager& scenes, render::DrawList& list, const UiScreen& screen);
    static void Draw(const SceneManager& scenes, render::DrawList& list, const render::Font* font, float canvasWidth,
                     float canvasHeight);
};

}  // namespace engine
