/*
 * Forwards property names to the renderer's id table, which hands out the handles.
 */
#include "ui/constants/Shaders.h"

#include "engine/render/ShaderPropertyIds.h"

namespace campfire::Constants::Shaders {

int PropertyToID(std::string_view name) { return engine::render::ShaderPropertyIds::ToId(name); }

}  // namespace campfire::Constants::Shaders
