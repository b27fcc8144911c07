#pragma once

#include "ui/buttons/AButtonClickStrategy.h"

namespace campfire {

// A button that never fires.
class ButtonIgnoreClickStrategy : public AButtonClickStrategy {
public:
    using AButtonClickStrategy::AButtonClickStrategy;
    bool CanClick() const override { return true; }
};

}  // namespace campfire
