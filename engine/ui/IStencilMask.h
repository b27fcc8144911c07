#pragma once

#include <optional>

#include "engine/render/Material.h"

namespace engine {

// A stencil state and whether the draw writes colour.
struct StencilPass {
    render::StencilState stencil;
    bool colorWrite = true;
};

// A component that masks through the stencil buffer. The canvas draws the object's graphic
// with MaskPass, its children plainly, then the graphic's area again with UnmaskPass to put the
// stencil back. No pass (mask off, or no stencil bit left): the graphic draws as it is.
class IStencilMask {
public:
    virtual ~IStencilMask() = default;
    virtual std::optional<StencilPass> MaskPass() = 0;
    virtual std::optional<StencilPass> UnmaskPass() const = 0;
};

}  // namespace engine
