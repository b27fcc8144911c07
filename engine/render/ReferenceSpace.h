#pragma once

#include <glm/vec2.hpp>

namespace engine::render {

// Maps the UI's canvas pixels to the real framebuffer. The UI is authored for a 540x960
// portrait screen; a framebuffer of another size scales uniformly so that the reference
// screen fits, and the leftover side becomes extra canvas (a tall phone gets a taller
// canvas, a landscape desktop window a wider one). Nothing is letterboxed.
struct ReferenceSpace {
    // The reference screen; every default screen size in the game is this one.
    static constexpr float kReferenceWidth = 540.f;
    static constexpr float kReferenceHeight = 960.f;

    float scale = 1.f;                                       // framebuffer pixels per canvas pixel
    glm::vec2 canvasSize{kReferenceWidth, kReferenceHeight};  // canvas pixels
    glm::vec2 framebufferSize{kReferenceWidth, kReferenceHeight};

    // A zero or negative size (a minimised window) keeps the reference canvas at scale 1.
    static ReferenceSpace ForFramebuffer(int width, int height);

    glm::vec2 ToCanvas(glm::vec2 framebufferPixels) const { return framebufferPixels / scale; }
    glm::vec2 ToFramebuffer(glm::vec2 canvasPixels) const { return canvasPixels * scale; }
    // From a point given as a fraction of the window (0..1 on both axes), as touch events are.
    glm::vec2 FromNormalized(glm::vec2 normalized) const { return normalized * canvasSize; }
};

}  // namespace engine::render
