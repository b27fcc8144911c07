/*
 * Counts level-up events across the survivors, one for each event whoever it was. Counting begins
 * at 0, so levels gained before the mission don't help; the go button asks for the survivors
 * window.
 */
#include "progression/missions/kinds/RankUpSurvivorsMission.h"

#include <memory>

#include "engine/di/Injector.h"
#include "survivors/SurvivorsModel.h"
#include "survivors/ui/SurvivorsWindowRequest.h"
#include "ui/windows/WindowsService.h"

namespace campfire {

void RankUpSurvivorsMission::GetParameters() {
    SetParameters(0, _config.Parameter);
    SetDescription({Idle(Params().TargetValue)});
    AMission::GetParameters();
}

void RankUpSurvivorsMission::LoadParameters() {
    LoadCounting();
    SetDescription({Idle(Params().TargetValue)});
    AMission::LoadParameters();
}

void RankUpSurvivorsMission::Subscribe() {
    if (auto* survivors = _injector->TryGet<SurvivorsModel>())
        _subscription = survivors->OnSurvivorLevelUp.Subscribe([this] { Count(1); });
}

void RankUpSurvivorsMission::FocusOnMissionTarget() {
    if (_windows) _windows->RequestWindow(std::make_shared<SurvivorsWindowRequest>());
}

}  // namespace campfire
