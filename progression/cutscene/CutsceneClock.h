#pragma once

#include "engine/scene/Component.h"
#include "units/animation/eAnimationTrigger.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class AnimationsTrigger;

// The opening cutscene's clip length: when it has played, its trigger reports the state left.
class CutsceneClock : public engine::Component {
public:
    static void ReadFields(CutsceneClock& c, const engine::ComponentFields& f);

    AnimationsTrigger* _trigger = nullptr;
    float _seconds = 6.f;

protected:
    void Update() override;

private:
    float _elapsed = 0.f;
    bool _done = false;
};

}  // namespace campfire
