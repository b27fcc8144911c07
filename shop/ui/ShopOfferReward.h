#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
}  // namespace engine

namespace campfire {

// One reward of an offer: its picture and "x" with the amount in the idle format.
class ShopOfferReward : public engine::Component {
public:
    engine::Image* rewardImage = nullptr;
    engine::Label* rewardAmountText = nullptr;

    void ReadFields(const engine::ComponentFields& fields);

    static std::string FormatAmount(double amount);

    void SetData(const std::string& rewardSprite, float rewardAmount);
    void SetAmount(float amount);
    void SetAmount(double amount);
};

}  // namespace campfire
