#pragma once

#include "world/objectives/BasicObjective.h"

namespace campfire {

// An objective that swaps a broken look for a built one when completed.
class ReplaceTargetObjective : public BasicObjective {
public:
    static void ReadFields(ReplaceTargetObjective& c, const engine::ComponentFields& f);

    engine::SceneObject* _brokendBridge = nullptr;
    engine::SceneObject* _buildedBridge = nullptr;

    void SetToCompleted(bool instant) override;
    void SetToUnlocked(bool instant) override;
    void SetToLocked() override;

private:
    void ShowBuilt(bool built);

    engine::RoutineHandle _popIn;
};

}  // namespace campfire
