#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace campfire {

class Unit;

// A storage item a beaten unit drops (the coin drop); its look is its template's.
class WorldStorageItemDrop : public engine::Component {
public:
    void Init(Unit* owner) { _owner = owner; }
    void Animate(glm::vec3 offset, float delay, std::function<void()> callback);

    Unit* Owner() const { return _owner; }
    bool IsFlying() const { return static_cast<bool>(_routine); }

private:
    Unit* _owner = nullptr;
    engine::RoutineHandle _routine;
};

}  // namespace campfire
