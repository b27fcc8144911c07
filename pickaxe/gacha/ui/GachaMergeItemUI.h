#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "pickaxe/gacha/GachaItemUI.h"

namespace engine {
class SceneObject;
}

namespace campfire {

class UIButtonComponent;

// A possible ingredient in the merge popup. A tap only asks (OnSelect with the wanted state);
// the popup decides and sets the look.
class GachaMergeItemUI : public GachaItemUI {
public:
    static void ReadFields(GachaMergeItemUI& c, const engine::ComponentFields& f);

    UIButtonComponent* button = nullptr;
    engine::SceneObject* selectedState = nullptr;
    engine::Event<GachaMergeItemUI&, bool> OnSelect;

    void SetData(GachaItem& item) override;
    bool IsSelected() const { return _isSelected; }
    void SetSelectedState();
    void SetUnselectedState();
    // What a tap does.
    void Click() { OnSelect.Raise(*this, !_isSelected); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isSelected = false;
    engine::Subscription _click;
};

}  // namespace campfire
