#pragma once

#include <cstdint>
#include <functional>

#include "base/enums/eTutorials.h"

namespace campfire {

// What the island asks of the features built above it (tutorials, craft upgrades, offers, the
// HUD and windows). The composition root binds the real one; without it the island treats
// every tutorial as not completed and the rest as nothing to do.
class IIslandFeatureLinks {
public:
    virtual ~IIslandFeatureLinks() = default;

    virtual bool IsTutorialCompleted(eTutorials tutorial) const = 0;
    // The craft-upgrade window, focused on the campfire's upgrade.
    virtual void OpenCampfireUpgradeWindow() = 0;
    virtual void UnlockOffersByCampfire(int campfireLevel) = 0;
    virtual void CloseAllWindows(bool instantly) = 0;
    // The full-screen touch blocker.
    virtual void BlockInput(bool blocked) = 0;
    virtual void ShowHudItems(bool show) = 0;
    virtual void ShowNavigationBar(bool show) = 0;
    virtual void ShowActiveMissionItem(bool show) = 0;
    // Hears each completed tutorial; the token (0 when nothing can be heard) removes it.
    virtual std::uint64_t AddTutorialCompletedListener(std::function<void(eTutorials)> /*listener*/) { return 0; }
    virtual void RemoveTutorialCompletedListener(std::uint64_t /*token*/) {}
};

}  // namespace campfire
