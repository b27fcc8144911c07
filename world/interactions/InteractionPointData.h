#pragma once

#include <glm/glm.hpp>

namespace campfire {

class IInteractionsHandler;

// One handed-out stand point, held by the unit until it gives it back.
class InteractionPointData {
public:
    explicit InteractionPointData(IInteractionsHandler& handler) : _handler(&handler) {}

    int ID = 0;
    glm::vec3 InteractObject{0.f};  // what to face while working
    glm::vec3 InteractPoint{0.f};   // where to stand

    void Release() const;
    IInteractionsHandler& Handler() const { return *_handler; }

private:
    IInteractionsHandler* _handler;
};

}  // namespace campfire
