#pragma once

#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

namespace engine::render {

// What every kind of renderer in the world shares: a box in the world. Only mesh renderers
// have material slots with property blocks of their own; the other kinds (instanced crowds)
// say so.
class RendererComponent : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    virtual bool HasMaterialSlots() const { return false; }
};

}  // namespace engine::render
