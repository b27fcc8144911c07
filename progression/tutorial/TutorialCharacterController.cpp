/*
 * Drives the guide's animator and props from the tutorial state. Start turns the authored lists
 * into idles and picks the pose that fits whether the first tutorial is done. From then on a chain
 * keeps itself going: a routine waits, plays a random idle and shows its props, and the animator's
 * sequence exit hides them and asks for the next.
 */
#include "progression/tutorial/TutorialCharacterController.h"

#include <sstream>

#include "base/enums/eTutorials.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/di/Injector.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "progression/tutorial/TutorialModel.h"
#include "units/animation/AnimationsTrigger.h"
#include "units/animation/AnimatorControllers.h"
#include "units/animation/eAnimationTrigger.h"

namespace campfire {

void TutorialCharacterController::Inject(engine::di::Injector& injector) {
    _tutorials = injector.TryGet<TutorialModel>();
    _controllers = injector.TryGet<AnimatorControllers>();
}

void TutorialCharacterController::Start() {
    _startTime = GetRuntime().Time().Time();
    // The animator plays the controller its template names.
    if (_controllers && _animator) _controllers->Assign(*_animator);
    idleAnimations.clear();
    for (std::size_t i = 0; i < _idleTriggers.size(); ++i) {
        // The two authored lists are matched by index. An entry such as "A,B" gives its idle two
        // props, while an idle with no entry has none and still plays.
        TutorialCharacterIdleAnimation idle{_idleTriggers[i], {}};
        std::stringstream paths(i < _idleObjects.size() ? _idleObjects[i] : std::string());
        for (std::string path; std::getline(paths, path, ',');) {
            // Skips the blanks that doubled commas leave.
            if (path.empty()) continue;
            if (auto* prop = Object().Find(path)) idle.Objects.push_back(prop);
            else engine::log::Warning("TUTORIAL :: the guide's idle [" + idle.Trigger + "] has no prop [" + path + "]");
        }
        idleAnimations.push_back(std::move(idle));
    }
    if (idleAnimations.empty()) engine::log::Warning("TUTORIAL :: the guide has no idle animations; it stands still");
    if (!_tutorials) return;
    // When the tutorial was completed earlier, the guide is placed straight in the plane idle
    // without the walk. Otherwise he stands, and no idle is queued until the completion event.
    if (_tutorials->IsTutorialCompleted(eTutorials::T1_SurvivorsAssignment)) {
        if (_animator) _animator->SetTrigger("IdlePlane");
        PlayRandomIdleAnimation(false);
    } else if (_animator) {
        _animator->SetTrigger("StandIdle");
    }
    _completed = _tutorials->OnTutorialCompleted.Subscribe([this](eTutorials t) { OnTutorialCompleted(t); });
    if (_animationsTrigger) _exit = _animationsTrigger->OnExitState.Subscribe([this](eAnimationTrigger t) { OnExitState(t); });
}

void TutorialCharacterController::OnTutorialCompleted(eTutorials tutorial) {
    // Other tutorials leave him as he is.
    if (tutorial != eTutorials::T1_SurvivorsAssignment) return;
    if (_animator) _animator->SetTrigger("WalkToPlane");
    PlayRandomIdleAnimation(true);
}

void TutorialCharacterController::OnExitState(eAnimationTrigger trigger) {
    // Only the end of a whole idle sequence continues the chain; reacting to other exits would
    // queue extra idles.
    if (trigger != eAnimationTrigger::SequenceExit) return;
    HideAllProps();
    PlayRandomIdleAnimation(false);
}

void TutorialCharacterController::PlayRandomIdleAnimation(bool withDelay) {
    if (idleAnimations.empty()) return;
    StartRoutine([this, withDelay]() -> engine::Routine {
        // After the walk trigger the first idle comes 14 to 18 seconds later: 10 for the walk plus
        // the random 4 to 8. Later ones wait just the random part.
        if (withDelay) co_await engine::WaitSeconds{kWalkDelay};
        co_await engine::WaitSeconds{GetRuntime().GetRandom().Range(kMinIdleWait, kMaxIdleWait)};
        // Three idles ask for a range of 0 to 3, so the upper end has to be exclusive for the
        // index to stay valid. Nothing suspends after the pick, so the reference holds until the
        // routine ends.
        const auto& picked = idleAnimations[static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(idleAnimations.size())))];
        // Hides everything first, since an earlier idle's props may still be out if no exit was
        // reported.
        HideAllProps();
        if (_animator) _animator->SetTrigger(picked.Trigger);
        for (auto* prop : picked.Objects) prop->SetActive(true);
        _lastIdle = picked.Trigger;
        _lastIdleTime = GetRuntime().Time().Time();
    });
}

void TutorialCharacterController::HideAllProps() {
    for (const auto& idle : idleAnimations)
        for (auto* prop : idle.Objects) prop->SetActive(false);
}

void TutorialCharacterController::OnDestroy() {
    // Both listeners capture this view, so they are dropped with it.
    _completed.Reset();
    _exit.Reset();
}

}  // namespace campfire
