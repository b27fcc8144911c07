#pragma once

namespace campfire {

class InteractionPoints;

// What a deposit or facility offers to units: the zone it stands in and its stand points.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual int ZoneIndex() const = 0;
    virtual InteractionPoints* GetInteractionPoints() const = 0;
};

}  // namespace campfire
