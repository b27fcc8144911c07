#pragma once

#include "survivors/campfire/IActiveMissionItem.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class ShowActiveMissionItemSignal;

// Shows and hides the HUD's active-mission item through its signal.
class ActiveMissionItem : public IActiveMissionItem {
public:
    explicit ActiveMissionItem(engine::di::Injector& injector);
    void ShowActiveMissionItem(bool show) override;

private:
    ShowActiveMissionItemSignal& _signal;
};

}  // namespace campfire
