#pragma once

#include "units/ai/AUnitAction.h"

namespace engine {
class Transform;
class ComponentFields;
}  // namespace engine
namespace engine::bt {
class TaskFields;
}

namespace campfire {

// Chases the blackboard's TargetTransfrom: the path is asked again every `_repeatInterval`
// seconds until the unit is within `_successDistance` of it.
class MoveToTransformRepeat : public AUnitAction {
public:
    static void ReadFields(MoveToTransformRepeat& t, engine::bt::TaskFields& f);

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;

    float _repeatInterval = 0.5f;
    float _successDistance = 0.5f;

private:
    float _timer = 0.f;
    engine::Transform* _target = nullptr;
};

}  // namespace campfire
