#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class SceneObject;
}  // namespace engine

namespace campfire {

class Unit;

// A resource a beaten unit drops: an icon facing the camera, or a 3D object under the holder.
class WorldResourceDrop : public engine::Component {
public:
    static void ReadFields(WorldResourceDrop& c, const engine::ComponentFields& f);

    // `icon` names a sprite of the sprite library.
    void Init(Unit* owner, const std::string& icon);
    void Init(Unit* owner, engine::SceneObject& object);
    void Animate(glm::vec3 offset, float delay, std::function<void()> callback);

    Unit* Owner() const { return _owner; }
    bool IsFlying() const { return static_cast<bool>(_routine); }

    engine::Image* _spriteRenderer = nullptr;
    engine::SceneObject* _objectHolder = nullptr;

private:
    Unit* _owner = nullptr;
    engine::RoutineHandle _routine;
};

}  // namespace campfire
