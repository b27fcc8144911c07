#include "units/healthbars/HealthbarSlimeController.h"

#include "base/format/TextFormatterExtensions.h"

namespace campfire {

void HealthbarSlimeController::PushDamageLabel(double damage, eSpecialEffect effect, bool negative) {
    const std::string text = std::string(negative ? "-" : "+") + TextFormatterExtensions::exToIdleFormat(damage, 1, 1);
    if (DamageLabel* label = PrepareLabel(_damagePool, _availableDamageLables, _activeDamageLabels, effect, text)) StartPop(*label);
}

}  // namespace campfire
