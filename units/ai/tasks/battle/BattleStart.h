#pragma once

#include "units/ai/AUnitAction.h"

namespace campfire {

class MapBattlesModel;

// Opens a battle with the battle target, or joins the one the target (or this unit) is in.
class BattleStart : public AUnitAction {
public:
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    MapBattlesModel* _battles = nullptr;  // asked for at the start; none fails the task
};

}  // namespace campfire
