#pragma once

#include <string>
#include <vector>

#include "base/enums/eStorageItem.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "survivors/ui/SurvivorsWindowContext.h"

namespace engine {
class ScrollRect;
class SceneObject;
}  // namespace engine

namespace campfire {

class Survivor;
class SurvivorCard;
class SurvivorLockedCard;

// The roster: unlocked survivors by level, highest first, then the locked ones in the model's
// order. A tap on an unlocked card opens its upgrade popup; a locked one says how to free it.
class SurvivorsTab : public engine::Component {
public:
    static constexpr const char* kLockedText = "UPGRADE CAMPFIRE TO UNLOCK";
    static constexpr float kLockedAlertPosition = 0.6f;

    engine::SceneObject* unlockedPanel = nullptr;
    engine::SceneObject* lockedPanel = nullptr;
    engine::SceneObject* unlockedContent = nullptr;
    engine::SceneObject* lockedContent = nullptr;
    std::string cardTemplate = "Windows/SurvivorCard";
    std::string lockedCardTemplate = "Windows/SurvivorLockedCard";
    engine::ScrollRect* scrollRect = nullptr;

    void Init(const SurvivorsWindowContext& context);
    void SetUnlockedPanel();
    void SetLockedPanel();
    void SortUnlockedCards();
    void CheckSurvivorsForUpgradeNotification();
    void OnClickOnSurvivorCard(Survivor* survivor);
    void OnClickOnSurvivorLockedCard();
    void OnSurvivorUnlocked();
    void OnSurvivorLevelUp() { SortUnlockedCards(); }
    void OnCurrencyUpdated(eStorageItem item);
    void ClearData();
    void Unsubscribe();

    const std::vector<SurvivorCard*>& UnlockedCards() const { return _unlockedCards; }
    const std::vector<SurvivorLockedCard*>& LockedCards() const { return _lockedCards; }

protected:
    void OnDestroy() override {
        Unsubscribe();
        ClearData();
    }

private:
    SurvivorsWindowContext _context;
    std::vector<SurvivorCard*> _unlockedCards;
    std::vector<SurvivorLockedCard*> _lockedCards;
    std::vector<engine::Subscription> _cardClicks;
    engine::Subscription _unlocked, _levelUp, _currency;
};

}  // namespace campfire
