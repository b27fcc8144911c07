#pragma once

#include "ui/alerts/ABasicAlert.h"
#include "ui/alerts/UpgradeCampfireAlertRequest.h"

namespace engine {
class Label;
}

namespace campfire {

// "LVL {0}" with the campfire level needed.
class UpgradeCampfireAlert : public ABasicAlert<UpgradeCampfireAlertRequest> {
public:
    engine::Label* _levelLabel = nullptr;

protected:
    void RefreshInfo() override;
};

}  // namespace campfire
