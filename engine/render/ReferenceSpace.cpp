/*
 * Derives the uniform scale and the canvas size from a framebuffer size.
 */
#include "engine/render/ReferenceSpace.h"

#include <algorithm>

namespace engine::render {

ReferenceSpace ReferenceSpace::ForFramebuffer(int width, int height) {
    ReferenceSpace space;
    if (width <= 0 || height <= 0) return space;
    space.framebufferSize = {static_cast<float>(width), static_cast<float>(height)};
    // The smaller ratio wins: 1080x2400 gives min(2, 2.5) = 2 and a canvas of 540x1200.
    space.scale = std::min(space.framebufferSize.x / kReferenceWidth, space.framebufferSize.y / kReferenceHeight);
    space.canvasSize = space.framebufferSize / space.scale;
    return space;
}

}  // namespace engine::render
