#pragma once

#include <cstdint>

namespace engine::render {

// Handle of a texture created by a Renderer. 0 means "no texture": the geometry is drawn
// with its vertex colours only.
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

}  // namespace engine::render
