/*
 * Builds the controller library and gives animators their controllers. The injector constructor
 * delegates to the one taking assets, so either way TriggerBehaviour is registered before a
 * document is loaded through this object.
 */
#include "units/animation/AnimatorControllers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "units/animation/TriggerBehaviour.h"

namespace campfire {

AnimatorControllers::AnimatorControllers(engine::di::Injector& injector)
    : AnimatorControllers(&injector.Get<engine::Runtime>().GetAssets()) {}

AnimatorControllers::AnimatorControllers(const engine::Assets* assets) : _library(assets) {
    TriggerBehaviour::Register(_library);
}

void AnimatorControllers::Assign(engine::anim::Animator& animator) {
    // An animator that already has a controller keeps it.
    if (animator.Controller() || animator.controllerName.empty()) return;
    if (auto controller = _library.Load(animator.controllerName)) animator.SetController(std::move(controller));
}

}  // namespace campfire
