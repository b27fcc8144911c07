#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorBaseCard.h"

namespace campfire {

class UIButtonComponent;

enum class SurvivorCardState { Empty = 0, Remove = 1, Swap = 2 };

// A worker's card in a resource row: in the assign panel's head row it offers a remove or a
// swap button; in the collection list it only shows the worker.
class SurvivorResourceCard : public SurvivorBaseCard {
public:
    UIButtonComponent* cardButton = nullptr;
    UIButtonComponent* removeButton = nullptr;
    UIButtonComponent* swapButton = nullptr;
    engine::Image* cardFrame = nullptr;

    engine::Event<> OnClickRemoveButton;
    engine::Event<> OnClickSwapButton;

    void SetData(Survivor* survivor) override;
    void SetEmptyState();
    void SetRemoveState();
    void SetSwapState();
    void SetCardFrameInteract(bool isInteractable);
    void Unsubscribe() { _levelUp.Reset(); }
    SurvivorCardState State() const { return _currentState; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Wire();
    void OnCardClicked();

    SurvivorCardState _currentState = SurvivorCardState::Empty;
    engine::Subscription _levelUp, _card, _remove, _swap;
    bool _wired = false;
};

}  // namespace campfire
