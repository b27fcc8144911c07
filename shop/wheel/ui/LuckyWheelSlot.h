#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shop/wheel/LuckyWheelReward.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
namespace particles {
class ParticleSystem;
}
}  // namespace engine

namespace campfire {

struct LuckyWheelWindowContext;

// One slot of the wheel: the picture and amount of its reward, and a blink when the wheel fills.
class LuckyWheelSlot : public engine::Component {
public:
    static void ReadFields(LuckyWheelSlot& c, const engine::ComponentFields& f);

    engine::Image* _icon = nullptr;
    engine::Label* _count = nullptr;
    engine::particles::ParticleSystem* _blinker = nullptr;

    // Shows the reward; its pictures come from the window's configurations.
    void SetData(const LuckyWheelReward& reward, const LuckyWheelWindowContext& context);
    // Plays the blink after `delay` seconds of game time.
    void StartBlink(float delay);
    const LuckyWheelReward& Reward() const { return _reward; }
    bool BlinkPending() const { return _blinkIn >= 0.f; }

    // "x1": a box spin opens one box of the slot's kind, whatever the amount.
    static std::string CountText(const LuckyWheelReward& reward);

protected:
    void Update() override;

private:
    const LuckyWheelWindowContext* _context = nullptr;
    LuckyWheelReward _reward;
    float _blinkIn = -1.f;
};

}  // namespace campfire
