#pragma once

#include <string>

#include "base/enums/eStorageItem.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace campfire {

// A currency cost line of the craft-upgrade popup; not tappable.
class CraftUpgradeCurrencyItem : public engine::Component {
public:
    engine::Image* currencyIcon = nullptr;
    engine::Label* amountText = nullptr;
    engine::Color notEnoughColor{1.f, 0.35f, 0.3f, 1.f};

    eStorageItem CurrencyType() const { return _type; }
    void SetData(eStorageItem type, const std::string& icon, double requiredAmount);
    void UpdateAmount(double current);

private:
    eStorageItem _type{};
    double _requiredAmount = 0.0;
};

}  // namespace campfire
