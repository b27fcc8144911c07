#pragma once

namespace engine::render {
struct StencilState;
}

namespace engine::sdl {

// Sets GL's stencil test from a stencil state (off when the state is off). Shared by the
// canvas and the world backends. Needs a current GL ES context.
class GlStencil {
public:
    static void Apply(const render::StencilState& state);
};

}  // namespace engine::sdl
