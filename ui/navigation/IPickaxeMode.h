#pragma once

namespace campfire {

// The navigation bar's switch between the island and the expedition. The expedition binds it;
// whether it is on is asked of IPickaxeActivity.
class IPickaxeMode {
public:
    virtual ~IPickaxeMode() = default;

    virtual void SwitchToPickaxeMode() = 0;
    virtual void SwitchToIdleMode() = 0;
};

}  // namespace campfire
