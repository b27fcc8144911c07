#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"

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
//
// Passes made each frame by a camera's features (RenderFeature) use the rest: globals set
// when the pass runs (they stay set for later passes and frames), depth off, culling by the
// camera's own view while drawing through another, and how a named target is sampled.
struct RenderPassSettings {
    enum class Event { BeforeCamera, AfterOpaque, AfterTransparent };
    enum class Filter { Point, Bilinear, Trilinear };
    // As a blit source: the camera's picture as drawn so far.
    static constexpr const char* kPicture = "@picture";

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

    ShaderGlobals globals;         // set before the pass draws (after it, with globalsAfter)
    bool globalsAfter = false;
    bool depthOff = false;         // depth test always passes, no depth writes
    bool cullWithCamera = false;   // with a view of its own: only what the camera's own view shows, on its mask too
    Filter filter = Filter::Bilinear;
    bool repeat = false;           // else clamped at the edges
};

}  // namespace engine::render
