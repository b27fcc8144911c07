#pragma once

#include <string>
#include <vector>

#include "base/enums/eTutorials.h"
#include "engine/core/Subscription.h"
#include "engine/di/View.h"
#include "units/animation/eAnimationTrigger.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
class SceneObject;
namespace anim {
class Animator;
}
}  // namespace engine

namespace campfire {

class AnimationsTrigger;
class AnimatorControllers;
class TutorialModel;

// One idle of the guide: the animator trigger that plays it and the props shown meanwhile.
struct TutorialCharacterIdleAnimation {
    std::string Trigger;
    std::vector<engine::SceneObject*> Objects;
};

// The tutorials' guide by the camp: standing until the first tutorial is done, then walking to
// the plane and passing the time there with random idles.
class TutorialCharacterController : public engine::di::View {
public:
    static constexpr float kWalkDelay = 10.f;
    static constexpr float kMinIdleWait = 4.f;
    static constexpr float kMaxIdleWait = 8.f;

    engine::anim::Animator* _animator = nullptr;
    AnimationsTrigger* _animationsTrigger = nullptr;
    std::vector<TutorialCharacterIdleAnimation> idleAnimations;
    // As authored: the idles' triggers, and for each its props' paths under this object,
    // separated by commas.
    std::vector<std::string> _idleTriggers;
    std::vector<std::string> _idleObjects;

    void PlayRandomIdleAnimation(bool withDelay);
    void StartRandomAnimation() { PlayRandomIdleAnimation(false); }
    // The last idle played and the game time it began; the game time the guide started.
    const std::string& LastIdle() const { return _lastIdle; }
    double LastIdleTime() const { return _lastIdleTime; }
    double StartTime() const { return _startTime; }

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTutorialCompleted(eTutorials tutorial);
    void OnExitState(eAnimationTrigger trigger);
    void HideAllProps();

    TutorialModel* _tutorials = nullptr;
    AnimatorControllers* _controllers = nullptr;
    engine::Subscription _completed, _exit;
    std::string _lastIdle;
    double _lastIdleTime = 0.0;
    double _startTime = 0.0;
};

}  // namespace campfire
