#pragma once

#include <vector>

#include "base/enums/eShopCategory.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/ui/ShopWindowContext.h"

namespace campfire {

class ShopNavigationButton;

// The shop's tab buttons: a tap on another tab than the selected one moves the selection,
// plays the tap sound and asks the window for that tab.
class ShopNavigationBar : public engine::Component {
public:
    std::vector<ShopNavigationButton*> buttons;

    void Init(const ShopWindowContext& context, bool firstInit);
    void SubscribeOnButtons(bool needSubscribe);
    void SetButtonActive(eShopCategory category);
    void SetButtonUnlock(eShopCategory category, bool state);
    void ClickOnButton(ShopNavigationButton& button);

    ShopNavigationButton* ActiveButton() const { return _activeButton; }
    ShopNavigationButton* ButtonOf(eShopCategory category) const;

    engine::Event<eShopCategory> OnButtonClicked;

protected:
    void OnDestroy() override { SubscribeOnButtons(false); }

private:
    void Select(ShopNavigationButton* button);

    ShopNavigationButton* _activeButton = nullptr;
    ShopWindowContext _context;
    std::vector<engine::Subscription> _clicks;
};

}  // namespace campfire
