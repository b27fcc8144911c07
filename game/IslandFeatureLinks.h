#pragma once

#include "world/campfire/IIslandFeatureLinks.h"

namespace engine::di {
class Injector;
}

namespace campfire {

class GameBindings;

// The island's view of the features above it, answered by their models and signals. What is
// not built yet (the HUD and navigation bar switches, the craft-upgrade window) is logged.
class IslandFeatureLinks : public IIslandFeatureLinks {
public:
    explicit IslandFeatureLinks(engine::di::Injector& injector) : _injector(injector) {}

    bool IsTutorialCompleted(eTutorials tutorial) const override;
    void OpenCampfireUpgradeWindow() override;
    void UnlockOffersByCampfire(int campfireLevel) override;
    void CloseAllWindows(bool instantly) override;
    void BlockInput(bool blocked) override;
    void ShowHudItems(bool show) override;
    void ShowNavigationBar(bool show) override;
    void ShowActiveMissionItem(bool show) override;
    std::uint64_t AddTutorialCompletedListener(std::function<void(eTutorials)> listener) override;
    void RemoveTutorialCompletedListener(std::uint64_t token) override;
    int UnlockedSurvivorsCount() const override;
    std::pair<int, int> UnlockedSurvivorLevels() const override;
    engine::Subscription SubscribeSurvivorUnlocked(std::function<void()> listener) override;
    bool IsPickaxeActive() const override;
    engine::Subscription SubscribePickaxeActivity(std::function<void(bool)> listener) override;

private:
    engine::di::Injector& _injector;
};

// The links, and the features above the island that read its state: the pickaxe's campfire
// level (from the first map load on), after the map's walkable surface is built. The souls' gate
// and zone limit, the enemies' levels and the ambience ask the links for the features above.
void BindIslandFeatureLinks(GameBindings& bindings);

}  // namespace campfire
