#pragma once

namespace campfire {

// The craft-upgrade window, focused on the campfire's upgrade: what a tap on the campfire opens
// once the craft-upgrades tutorial is done. Crafting binds it.
class ICampfireUpgradeWindow {
public:
    virtual ~ICampfireUpgradeWindow() = default;
    virtual void OpenCampfireUpgradeWindow() = 0;
};

}  // namespace campfire
