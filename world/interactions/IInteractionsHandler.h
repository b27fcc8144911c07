#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace campfire {

class InteractionPointData;

// Hands out stand points to units and takes them back.
class IInteractionsHandler {
public:
    virtual ~IInteractionsHandler() = default;

    virtual bool HasFreeInteractionPoint() const = 0;
    // None when no point is free: a unit that got nothing has nothing to give back.
    virtual std::optional<InteractionPointData> RequestInteractionPoint(const glm::vec3& origin) = 0;
    virtual void ClearInteractionPoint(const InteractionPointData& point) = 0;
};

}  // namespace campfire
