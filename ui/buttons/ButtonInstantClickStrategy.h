#pragma once

#include "ui/buttons/AButtonClickStrategy.h"

namespace campfire {

// Pre-click and click together, at once.
class ButtonInstantClickStrategy : public AButtonClickStrategy {
public:
    using AButtonClickStrategy::AButtonClickStrategy;
    void OnPointerClick() override {
        if (!CanClick()) return;
        if (_onPreClick) _onPreClick();
        if (_onClicked) _onClicked();
    }
};

}  // namespace campfire
