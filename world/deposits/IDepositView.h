#pragma once

#include <glm/glm.hpp>

namespace campfire {

class IInteractable;

// What the deposits model asks of a deposit's view.
class IDepositView {
public:
    virtual ~IDepositView() = default;

    virtual glm::vec3 WorldPosition() const = 0;
    virtual bool HasFreeSpot() const = 0;
    virtual bool HasAnyUnit() const = 0;
    virtual IInteractable* Interactable() { return nullptr; }
};

}  // namespace campfire
