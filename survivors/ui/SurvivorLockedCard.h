#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "survivors/ui/SurvivorBaseCard.h"

namespace campfire {

class UIButtonComponent;

// A survivor still tied up on the map; a tap only says how to free it.
class SurvivorLockedCard : public SurvivorBaseCard {
public:
    UIButtonComponent* button = nullptr;

    engine::Event<> OnClickedButton;

protected:
    void Awake() override;
    void OnDestroy() override { _click.Reset(); }

private:
    engine::Subscription _click;
};

}  // namespace campfire
