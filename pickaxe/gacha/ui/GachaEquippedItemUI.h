#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "pickaxe/gacha/GachaItemUI.h"

namespace campfire {

class UIButtonComponent;

// The card of a worn item in the inventory's equipped row; a tap asks for its details.
class GachaEquippedItemUI : public GachaItemUI {
public:
    static void ReadFields(GachaEquippedItemUI& c, const engine::ComponentFields& f);

    UIButtonComponent* button = nullptr;
    engine::Event<GachaItem&> OnClickedButton;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription _click;
};

}  // namespace campfire
