#pragma once

#include "ui/buttons/AButtonClickStrategy.h"

namespace campfire {

// The default: a tap pre-clicks at once and clicks after the delay; taps in between are ignored.
class ButtonSingleClickStrategy : public AButtonClickStrategy {
public:
    using AButtonClickStrategy::AButtonClickStrategy;
    void OnPointerClick() override;
};

}  // namespace campfire
