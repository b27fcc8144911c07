/*
 * Translates the engine's stencil state into GL calls. An enabled state sets the test, the masks
 * and the operation together, so nothing of the previous state shows through; a disabled one only
 * turns the test off.
 */
#include "engine/backend/sdl/GlStencil.h"

#include <GLES3/gl3.h>

#include "engine/render/Material.h"

namespace engine::sdl {

namespace {

GLenum CompareOf(render::StencilState::Compare c) {
    using C = render::StencilState::Compare;
    switch (c) {
        case C::Never: return GL_NEVER;
        case C::Equal: return GL_EQUAL;
        case C::NotEqual: return GL_NOTEQUAL;
        case C::Less: return GL_LESS;
        case C::LessEqual: return GL_LEQUAL;
        case C::Greater: return GL_GREATER;
        case C::GreaterEqual: return GL_GEQUAL;
        case C::Always: break;
    }
    // Always ends here, as would a value outside the enum.
    return GL_ALWAYS;
}

GLenum OpOf(render::StencilState::Op o) {
    using O = render::StencilState::Op;
    switch (o) {
        case O::Zero: return GL_ZERO;
        case O::Replace: return GL_REPLACE;
        case O::Increment: return GL_INCR;
        case O::Decrement: return GL_DECR;
        case O::Invert: return GL_INVERT;
        case O::Keep: break;
    }
    return GL_KEEP;
}

}  // namespace

void GlStencil::Apply(const render::StencilState& state) {
    if (!state.enabled) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(CompareOf(state.compare), state.reference, state.readMask);
    // This mask also limits glClear, so it has to be opened again before the stencil is cleared.
    glStencilMask(state.writeMask);
    // Only a pixel that passes can change the stencil.
    glStencilOp(GL_KEEP, GL_KEEP, OpOf(state.pass));
}

}  // namespace engine::sdl
