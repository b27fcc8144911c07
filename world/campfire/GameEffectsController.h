#pragma once

#include "engine/core/Subscription.h"
#include <string>

#include "engine/di/Signal.h"
#include "ui/components/BaseObjectView.h"

namespace engine {
class ComponentFields;
}

namespace campfire {

class ShowCampfireUpgradeAnimationSignal;

// Puts the campfire's level banner on screen when the upgrade show asks for it.
class GameEffectsController : public BaseObjectView {
public:
    static void ReadFields(GameEffectsController& c, const engine::ComponentFields& f);

    // The banner template, by name under "Templates".
    std::string _campfireUpgradeTemplate = "CampfireUpgradeBanner";

protected:
    void Inject(engine::di::Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowBanner(int level);

    ShowCampfireUpgradeAnimationSignal* _signal = nullptr;
    engine::Subscription _listener;
};

}  // namespace campfire
