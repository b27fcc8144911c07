/*
 * Supplies the default for off-screen drawing: log an error, leave the output untouched, return
 * false.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Log.h"

namespace engine::render {

bool Renderer::RenderToPixels(const DrawList&, glm::ivec2, Color, std::vector<std::uint8_t>&) {
    log::Error("RENDER :: this renderer cannot draw off screen");
    return false;
}

}  // namespace engine::render
