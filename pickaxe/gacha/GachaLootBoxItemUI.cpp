/*
 * Pops a gear card in by scale: Hide sets it to zero and ShowAnimation tweens it to 1, so Hide has
 * to come first. Both act on the same transform.
 */
#include "pickaxe/gacha/GachaLootBoxItemUI.h"

#include "engine/anim/TweenManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace campfire {

void GachaLootBoxItemUI::ReadFields(GachaLootBoxItemUI& c, const engine::ComponentFields& f) {
    GachaItemUI::ReadFields(c, f);
    f.ReadObject("animationRoot", c.animationRoot);
    f.ReadRef("fadeGroup", c.fadeGroup);
}

engine::Transform& GachaLootBoxItemUI::AnimationTransform() const { return animationRoot ? animationRoot->GetTransform() : GetTransform(); }

// Only the scale changes; fadeGroup is left alone.
void GachaLootBoxItemUI::Hide() { AnimationTransform().SetLocalScale(glm::vec3(0.f)); }

void GachaLootBoxItemUI::ShowAnimation() {
    // OutBack overshoots full size slightly before settling at 1.
    GetRuntime().Tweens().Scale(AnimationTransform(), 1.f, kShowDuration).SetEase(engine::anim::EaseCurve::OutBack);
}

}  // namespace campfire
