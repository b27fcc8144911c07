#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Subscription.h"

#include "ui/enums/eTutorials.h"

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
    // The survivors: how many are unlocked, the rounded average and the highest level of those
    // (1 and 1 when none), and each unlock as it happens (an empty subscription: nothing to hear).
    virtual int UnlockedSurvivorsCount() const { return 0; }
    virtual std::pair<int, int> UnlockedSurvivorLevels() const { return {1, 1}; }
    virtual engine::Subscription SubscribeSurvivorUnlocked(std::function<void()> /*listener*/) { return {}; }
    // The pickaxe sub-game: whether it is shown now, and each change of that (with the new state).
    virtual bool IsPickaxeActive() const { return false; }
    virtual engine::Subscription SubscribePickaxeActivity(std::function<void(bool)> /*listener*/) { return {}; }
};

}  // namespace campfire
