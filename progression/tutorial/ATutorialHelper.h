#pragma once

#include "base/enums/eTutorials.h"

namespace campfire {

// One scripted tutorial as the tutorial model sees it: which it is, whether it may start now,
// and whether saves wait while it runs. The tutorials register their helpers with the model.
class ATutorialHelper {
public:
    virtual ~ATutorialHelper() = default;

    virtual eTutorials Tutorial() const = 0;
    virtual bool CanStart() const = 0;
    virtual bool BlocksSaves() const { return false; }
    // The tutorial's first step; the model has stored it as active.
    virtual void Begin() = 0;
};

}  // namespace campfire
