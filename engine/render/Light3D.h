#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine::render {

class RenderWorld;

// A light of the world. Ambient lights add up into the scene's ambient colour; a directional
// light shines along its object's +z axis; a point light shines from its object's position
// and fades to nothing at `range`. The world draws with the ambient sum, the first
// directional light and the eight point lights nearest the camera.
class Light3D : public Component {
public:
    enum class Kind { Ambient, Directional, Point };
    Kind kind = Kind::Point;
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderWorld* _world = nullptr;
};

}  // namespace engine::render
