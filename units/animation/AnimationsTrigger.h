#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "units/animation/eAnimationTrigger.h"

namespace campfire {

// On an animated unit: relays the animation states' events to whoever listens (attacks land
// on Hit, deaths end on Die, ...). Raising without listeners does nothing.
class AnimationsTrigger : public engine::Component {
public:
    engine::Event<eAnimationTrigger> OnEnterState;
    engine::Event<eAnimationTrigger> OnTrigger;
    engine::Event<eAnimationTrigger> OnExitState;

    void TriggerOnEnter(eAnimationTrigger triggerType);
    void Trigger(eAnimationTrigger triggerType);
    void TriggerOnExit(eAnimationTrigger triggerType);
};

}  // namespace campfire
