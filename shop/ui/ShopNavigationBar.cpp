/*
 * Keeps one tab button selected and tells listeners when the player taps another. Init subscribes
 * to the buttons, and each tap goes through ClickOnButton to Select and then to the
 * OnButtonClicked event. SetButtonActive moves the selection from code by the same Select.
 */
#include "shop/ui/ShopNavigationBar.h"

#include "core/audio/AudioService.h"
#include "shop/ui/ShopNavigationButton.h"

namespace campfire {

void ShopNavigationBar::Init(const ShopWindowContext& context, bool firstInit) {
    _context = context;
    // Later calls only replace the context; the click handlers from the first one stay in place.
    if (firstInit) SubscribeOnButtons(true);
}

void ShopNavigationBar::SubscribeOnButtons(bool needSubscribe) {
    // Old handles are dropped first, so subscribing twice doesn't make one tap count twice.
    _clicks.clear();
    if (!needSubscribe) return;
    for (auto* button : buttons)
        if (button) _clicks.push_back(button->OnClick.Subscribe([this](ShopNavigationButton& b) { ClickOnButton(b); }));
}

ShopNavigationButton* ShopNavigationBar::ButtonOf(eShopCategory category) const {
    for (auto* button : buttons)
        if (button && button->buttonType == category) return button;
    return nullptr;
}

void ShopNavigationBar::Select(ShopNavigationButton* button) {
    // The argument must not be null, which both callers ensure. The old button is switched off
    // first, so only one stays lit.
    if (_activeButton) _activeButton->SetToActiveState(false);
    _activeButton = button;
    _activeButton->SetToActiveState(true);
}

void ShopNavigationBar::SetButtonActive(eShopCategory category) {
    auto* button = ButtonOf(category);
    // Makes no sound and raises no event, unlike a tap.
    if (button && button != _activeButton) Select(button);
}

void ShopNavigationBar::ClickOnButton(ShopNavigationButton& button) {
    if (&button == _activeButton) return;
    if (_context.Audio) _context.Audio->PlaySound(eSoundType::UIDefaultTap);
    // The selection moves before the event, so listeners already see the new button in
    // ActiveButton.
    Select(&button);
    OnButtonClicked.Raise(button.buttonType);
}

void ShopNavigationBar::SetButtonUnlock(eShopCategory category, bool state) {
    if (auto* button = ButtonOf(category)) button->SetUnlock(state);
}

}  // namespace campfire
