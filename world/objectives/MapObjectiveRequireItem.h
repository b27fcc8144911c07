#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

// One requirement row of the objectives popup: the icon and "held/needed", coloured when short.
class MapObjectiveRequireItem : public engine::Component {
public:
    engine::Image* resourceIcon = nullptr;
    engine::Label* amountText = nullptr;
    engine::Color notEnoughColor{1.f, 0.35f, 0.3f, 1.f};

    void SetData(const std::string& icon, double required);
    // Redraws only when the amount changed (the first call after SetData always does).
    void UpdateCurrentAmount(double current);

    double RequiredAmount() const { return _requiredAmount; }
    double CurrentAmount() const { return _currentAmount; }
    bool IsMet() const { return _requiredAmount <= _currentAmount; }

private:
    double _requiredAmount = 0.0;
    double _currentAmount = -1.0;
};

}  // namespace campfire
