/*
 * Fills a survivor card with portrait and level and plays its pop-in. SetData stores the survivor
 * first because DrawLevel reads it from the field, which lets derived cards redraw the level alone
 * when it changes.
 */
#include "survivors/ui/SurvivorBaseCard.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "survivors/Survivor.h"

namespace campfire {

void SurvivorBaseCard::SetData(Survivor* survivor) {
    _survivor = survivor;
    DrawLevel();
    // A null survivor is stored, but the level text and portrait drawn before stay as they were.
    if (!image || !survivor) return;
    if (survivor->SurvivorSprite().empty()) {
        // A portrait missing from the icon set must not leave an empty frame.
        engine::log::Warning("SURVIVORS :: survivor " + std::to_string(survivor->Id()) +
                             " has no portrait; its card shows the default figure");
        image->sprite = kDefaultPortrait;
    } else {
        image->sprite = survivor->SurvivorSprite();
    }
}

void SurvivorBaseCard::DrawLevel() {
    if (level && _survivor) level->text = std::to_string(_survivor->Level());
}

void SurvivorBaseCard::Show(bool state, bool withAnim) {
    Object().SetActive(state);
    // Hiding is immediate; only showing can be animated.
    if (state && withAnim) ShowWithAnim();
}

void SurvivorBaseCard::ShowWithAnim() {
    auto& tweens = GetRuntime().Tweens();
    auto& t = GetTransform();
    // Ends a pop-in still running, so two scale tweens do not compete when the card is shown twice
    // quickly.
    tweens.Kill(&t);
    t.SetLocalScale(glm::vec3(0.f));
    tweens.Scale(t, 1.f, kAppearTime).SetEase(engine::anim::EaseCurve::OutBack);
}

}  // namespace campfire
