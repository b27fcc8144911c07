#pragma once

#include "engine/di/Command.h"
#include "engine/di/Injector.h"

namespace campfire {

class CalculateOfflineProgressSignal;
class MapFacilitiesModel;
class OfflineProgressModel;
class RewardedModel;
class TutorialModel;
class WindowsService;

// On regained focus after the player left, counts the time away, catches up on it and shows
// the offline popup.
class ApplicationFocusOfflineCommand : public engine::di::Command {
public:
    ApplicationFocusOfflineCommand(engine::di::Injector& injector, const bool& hasFocus);
    void Execute() override;

private:
    void CheckOfflineProgress();

    bool _focus;
    OfflineProgressModel& _offline;
    WindowsService* _windows;
    TutorialModel& _tutorial;
    MapFacilitiesModel& _facilities;
    RewardedModel& _rewarded;
    CalculateOfflineProgressSignal& _calculate;
};

}  // namespace campfire
