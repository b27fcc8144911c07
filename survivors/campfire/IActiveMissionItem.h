#pragma once

namespace campfire {

// The HUD's active-mission item, hidden during the campfire's upgrade show. The missions sit
// above this folder and bind it; without them there is no item to hide.
class IActiveMissionItem {
public:
    virtual ~IActiveMissionItem() = default;
    virtual void ShowActiveMissionItem(bool show) = 0;
};

}  // namespace campfire
