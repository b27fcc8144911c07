#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class Survivor;
class SurvivorResourceCard;

// One worker place of a resource row: a placeholder while empty, the worker's card while busy.
class ResourceSurvivorSlot : public engine::Component {
public:
    engine::SceneObject* availableItem = nullptr;
    SurvivorResourceCard* survivorCard = nullptr;
    engine::SceneObject* availableOutline = nullptr;

    // Raised after the slot has emptied itself.
    engine::Event<Survivor*> OnRemoveSurvivor;
    engine::Event<Survivor*> OnSwapSurvivor;

    void SetSurvivor(Survivor* survivor, bool onStart, bool withAnim);
    void SetAvailableStatus();
    void SetAssignStatus();
    void SetNotAssignStatus();
    void SetCardEmptyState();
    void SetCardRemoveState();
    void SetCardSwapState();
    void Reset();

    bool IsBusy() const { return _isBusy; }
    Survivor* GetSurvivor() const { return _survivor; }

private:
    void OnCardRemove();
    void OnCardSwap();

    bool _cantAssign = false;
    bool _isBusy = false;
    Survivor* _survivor = nullptr;
    engine::Subscription _remove, _swap;
};

}  // namespace campfire
