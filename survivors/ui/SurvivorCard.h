#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorBaseCard.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// An unlocked survivor in the roster, marked while one of its ability upgrades is affordable.
class SurvivorCard : public SurvivorBaseCard {
public:
    engine::SceneObject* levelContainer = nullptr;
    UIButtonComponent* button = nullptr;
    engine::SceneObject* upgradeNotification = nullptr;
    engine::SceneObject* lockedShading = nullptr;

    engine::Event<Survivor*> OnClickedButton;

    void SetData(Survivor* survivor) override;
    void ShowUpgradeNotification(bool state);
    void OnLevelUp() { DrawLevel(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription _levelUp, _click;
};

}  // namespace campfire
