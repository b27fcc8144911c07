/*
 * Shows the reached campfire level on a label, then destroys its own object after a set time.
 */
#include "world/campfire/CampfireUpgradeAnimation.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace campfire {

void CampfireUpgradeAnimation::ReadFields(CampfireUpgradeAnimation& c, const engine::ComponentFields& f) {
    f.ReadRef("campfireLevelText", c.campfireLevelText);
    f.Read("animationTime", c.animationTime);
}

std::string CampfireUpgradeAnimation::FormatLevel(int campfireLevel) {
    std::string text = kFormat;
    const auto at = text.find("{0}");
    // The format must keep its "{0}": without it the search gives npos and replace throws. Level 3
    // becomes "CAMPFIRE LVL 3".
    return text.replace(at, 3, std::to_string(campfireLevel));
}

void CampfireUpgradeAnimation::Show(int campfireLevel) {
    _text = FormatLevel(campfireLevel);
    if (!campfireLevelText) campfireLevelText = Object().GetComponentInChildren<engine::Label>(true);
    if (campfireLevelText) campfireLevelText->text = _text;
    // Zero, negative, infinite and NaN times all become a wait of 0, so a broken value cannot keep
    // the banner up for good.
    const float life = std::isfinite(animationTime) && animationTime > 0.f ? animationTime : 0.f;
    StartRoutine([this, life]() -> engine::Routine {
        co_await engine::WaitSeconds{life};
        Object().Destroy();
    });
}

}  // namespace campfire
