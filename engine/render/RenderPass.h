#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine::render {

// An extra pass a camera draws each frame, at one of three moments of its own drawing.
//
// A drawing pass draws the camera's objects on `layerMask` whose queue lies in
// [queueMin, queueMax], each with `replacementMaterial` when one is named (else its own),
// with `stencil` instead of the material's when set, seen through the camera or through
// `view` / `projection` when set. Seen through the camera, a pass draws only layers the
// camera's culling mask shows too; with a `view` of its own, any layer of `layerMask`. A blit pass (blitSource named) instead draws the whole of
// the target `blitSource` through `replacementMaterial` (its "_MainTex" is the source).
//
// The pass draws into the picture, or into the named render target of `targetSize` pixels
// (made on first use) when `target` is set. Once drawn, a target is a shader global of its
// own name: every later draw whose shader declares `uniform sampler2D <name>` samples it.
struct RenderPassSettings {
    enum class Event { BeforeCamera, AfterOpaque, AfterTransparent };

    std::string name;
    Event event = Event::AfterOpaque;
    std::string target;  // empty: the camera's picture
    glm::ivec2 targetSize{256, 256};
    bool clear = false;
    Color clearColor{0.f, 0.f, 0.f, 0.f};
    unsigned layerMask = ~0u;
    int queueMin = 0;
    int queueMax = 5000;
    std::string replacementMaterial;
    std::optional<StencilState> stencil;
    std::optional<glm::mat4> view;
    std::optional<glm::mat4> projection;
    std::string blitSource;
};

}  // namespace engine::render
