/*
 * Fills one slot from a reward and runs its delayed blink. SetData copies the reward and sets
 * picture and amount; StartBlink only arms a countdown, which Update runs down frame by frame
 * before playing the particles once. A negative _blinkIn means that no blink is waiting.
 */
#include "shop/wheel/ui/LuckyWheelSlot.h"

#include "base/format/TextFormatterExtensions.h"
#include "config/CurrencyIconsConfig.h"
#include "core/configs/ConfigsProviderService.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/time/FrameClock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "pickaxe/lootboxes/LootBoxesConfig.h"
#include "shop/wheel/ui/LuckyWheelWindowContext.h"

namespace campfire {

void LuckyWheelSlot::ReadFields(LuckyWheelSlot& c, const engine::ComponentFields& f) {
    f.ReadRef("_icon", c._icon);
    f.ReadRef("_count", c._count);
    f.ReadRef("_blinker", c._blinker);
}

std::string LuckyWheelSlot::CountText(const LuckyWheelReward& reward) {
    switch (reward.RewardClass) {
        case eRewardClass::Lootbox: return "x1";
        case eRewardClass::Currency:
            // Soft currency shows the bare amount and other currencies get an x in front; a reward
            // class with no case here leaves the label blank.
            if (reward.StorageItem == eStorageItem::Soft) return TextFormatterExtensions::exToIdleFormat(reward.Amount, 1, 1);
            return "x" + TextFormatterExtensions::exToIdleFormat(reward.Amount, 1, 1);
        default: return {};
    }
}

void LuckyWheelSlot::SetData(const LuckyWheelReward& reward, const LuckyWheelWindowContext& context) {
    _context = &context;
    // A copy, so Reward() stays valid after the window replaces its reward list.
    _reward = reward;
    const auto* boxes = context.Configs ? context.Configs->Get<LootBoxesConfig>() : nullptr;
    const auto* currencies = context.Configs ? context.Configs->Get<CurrencyIconsConfig>() : nullptr;
    std::string sprite;
    if (reward.RewardClass == eRewardClass::Lootbox && boxes) sprite = boxes->LootboxIcons.GetSprite(reward.LootBoxType);
    if (reward.RewardClass == eRewardClass::Currency && currencies) sprite = currencies->Icons.GetSprite(reward.StorageItem);
    if (_icon) _icon->sprite = sprite;
    if (_count) _count->text = CountText(reward);
}

// A delay of 0 plays on the next Update; a new call replaces a blink still waiting.
void LuckyWheelSlot::StartBlink(float delay) { _blinkIn = delay; }

void LuckyWheelSlot::Update() {
    if (_blinkIn < 0.f) return;
    _blinkIn -= GetRuntime().Time().DeltaTime();
    if (_blinkIn > 0.f) return;
    // Back to idle before playing, so one StartBlink gives one blink.
    _blinkIn = -1.f;
    if (_blinker) _blinker->Play();
}

}  // namespace campfire
