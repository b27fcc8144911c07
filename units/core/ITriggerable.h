#pragma once

#include "units/core/eTriggerType.h"

namespace campfire {

// An object a unit triggers when it arrives (the expedition's loot obstacles).
class ITriggerable {
public:
    virtual ~ITriggerable() = default;

    // False once the object can take no more (broken).
    virtual bool CanBeTriggered() const = 0;
    virtual void Trigger(eTriggerType type) = 0;
};

}  // namespace campfire
