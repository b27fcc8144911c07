#pragma once

#include <optional>

#include "engine/render/Material.h"

namespace campfire {

// Which highlight mask a stencil pair is for.
enum class eHighlightMaskKind {
    Mask,       // a shade drawn only where the stencil is not marked
    UIUnmask,   // leaves its area marked after its children
    Standard,   // the plain stencil mask, for nesting and comparison
};

// A stencil state and whether the draw writes colour.
struct StencilMaterial {
    engine::render::StencilState stencil;
    bool colorWrite = true;
    friend bool operator==(const StencilMaterial&, const StencilMaterial&) = default;
};

// The two stencil materials of a mask: `mask` for its own graphic, `unmask` drawn after its
// children to restore the stencil.
struct HighlightStencilPair {
    StencilMaterial mask;
    StencilMaterial unmask;
};

class HighlightStencil {
public:
    HighlightStencil() = delete;
    static constexpr int kMaxDepth = 8;

    // The pair for a mask `depth` enabled masks deep (0: outermost); none, with a warning, at
    // depth 8 or more, where the stencil has no bit left.
    static std::optional<HighlightStencilPair> For(eHighlightMaskKind kind, int depth, bool showMaskGraphic);
};

}  // namespace campfire
