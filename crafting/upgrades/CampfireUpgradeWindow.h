#pragma once

#include "survivors/campfire/ICampfireUpgradeWindow.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class CraftUpgradesModel;

// What a tap on the campfire opens: the craft-upgrade tree on the campfire's next node.
class CampfireUpgradeWindow : public ICampfireUpgradeWindow {
public:
    explicit CampfireUpgradeWindow(engine::di::Injector& injector);

    void OpenCampfireUpgradeWindow() override;

private:
    CraftUpgradesModel& _upgrades;
};

}  // namespace campfire
