/*
 * Starts each amount's pop directly, past the damage queue and its spacing; with every label busy,
 * the oldest restarts.
 */
#include "units/healthbars/HealthbarSlimeController.h"

namespace campfire {

void HealthbarSlimeController::PushDamageLabel(double damage, eSpecialEffect effect, bool negative) {
    if (DamageLabel* label = PrepareLabel(_damagePool, _availableDamageLables, _activeDamageLabels, effect, DamageText(damage, negative)))
        StartPop(*label);
}

}  // namespace campfire
