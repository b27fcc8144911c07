#pragma once

#include "engine/core/Subscription.h"
#include "engine/di/View.h"

namespace engine::anim {
class Animator;
}
namespace engine::bt {
class BehaviourTree;
}

namespace campfire {

class IPickaxeExpedition;

// On expedition units: their behaviour tree runs while the expedition is active and pauses
// (its running task and blackboard kept) while it is not.
class UnitPickaxePause : public engine::di::View {
public:
    engine::bt::BehaviourTree* _beh = nullptr;
    engine::anim::Animator* _animator = nullptr;  // authored with the unit; the pause leaves it alone

    void OnActivityUpdated();

protected:
    void Inject(engine::di::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IPickaxeExpedition* _pickaxe = nullptr;
    engine::Subscription _activity;
};

}  // namespace campfire
