/*
 * Runs one trigger point over a unit's effects and clears away those that have ended. It walks the
 * enum's values and looks each kind up afresh, instead of iterating the map, so a trigger that
 * changes the map cannot invalidate the loop.
 */
#include "units/battles/BattleEffects.h"

#include "base/enums/EnumInfo.h"
#include "units/battles/ABattleEffect.h"

namespace campfire {

eEffectResult BattleEffects::Trigger(Map& effects, Point point, Unit* target, float damage) {
    eEffectResult result = eEffectResult::None;
    for (eSpecialEffect kind : EnumInfo<eSpecialEffect>::Values()) {
        const auto it = effects.find(kind);
        if (it == effects.end() || !it->second) continue;
        // Held by copy: a trigger may reach back and change the map.
        std::shared_ptr<ABattleEffect> effect = it->second;
        if (effect->InProgress()) {
            eEffectResult r = eEffectResult::None;
            switch (point) {
                case Point::BeforeAttack: r = effect->TriggerBeforeAttack(); break;
                case Point::OnAttack: r = effect->TriggerOnAttack(target, damage); break;
                case Point::AfterAttack: r = effect->TriggerAfterAttack(); break;
            }
            // A FailNode from OnAttack is dropped, as the blow has already landed.
            if (r == eEffectResult::FailNode && point != Point::OnAttack) result = eEffectResult::FailNode;
        }
        // Also catches an effect that was ended from outside before this call: it is disposed
        // without being triggered.
        if (!effect->InProgress()) {
            effect->Dispose();
            // Looked up again because Dispose may have changed the map; a new effect put into the
            // slot meanwhile is kept.
            if (auto again = effects.find(kind); again != effects.end() && again->second == effect) again->second = nullptr;
        }
    }
    return result;
}

}  // namespace campfire
