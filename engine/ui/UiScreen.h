#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/ReferenceSpace.h"

namespace engine {

namespace render {
class Font;
}
class SpriteLibrary;

// What laying out, drawing and hit-testing the UI of one frame needs to know of the screen.
struct UiScreen {
    glm::vec2 canvasSize{render::ReferenceSpace::kReferenceWidth, render::ReferenceSpace::kReferenceHeight};
    const render::Font* font = nullptr;        // text measures as zero without one
    const SpriteLibrary* sprites = nullptr;    // images draw flat without one
    const render::Font* boldFont = nullptr;    // "Headline-Bold" text; the regular face without one
    // Where a world point shows on the screen: x, y in canvas pixels, z its distance in front of
    // the camera; false when it does not show (behind the camera). Without it world canvases are
    // neither drawn nor touched.
    std::function<bool(glm::vec3 world, glm::vec3& canvas)> worldToCanvas;
};

}  // namespace engine
