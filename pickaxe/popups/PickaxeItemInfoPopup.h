/*
 * Declares the popup that displays a single equipped piece. The request names only a slot, and the
 * popup fills its own copy of the piece when it opens, so later equipment changes do not reach an
 * open window.
 */
#pragma once

#include "engine/core/Subscription.h"
#include "pickaxe/popups/PickaxeItemInfoPopupContext.h"
#include "pickaxe/popups/PickaxeItemInfoPopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"
#include "units/pickaxe/PickaxePlayerEquip.h"

namespace engine {
class ComponentFields;
class Label;
}  // namespace engine

namespace campfire {

class PickaxeItemInfoPanel;
class UIButtonComponent;

// The piece the hero wears in one slot, opened from the main panel's slots.
class PickaxeItemInfoPopup : public AWindowWithArgs<PickaxeItemInfoPopupRequest> {
public:
    static void ReadFields(PickaxeItemInfoPopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }
    void Inject(engine::di::Injector& injector) override;
    void Uninject() override;

    engine::Label* _header = nullptr;
    UIButtonComponent* _closeButton = nullptr;
    PickaxeItemInfoPanel* _panel = nullptr;

    PickaxeItemInfoPopupContext Context;

    // Holds a default-constructed piece until an opening finds a match for the requested slot.
    const PickaxePlayerEquip& Item() const { return _item; }

protected:
    void OnOpened() override;
    void OnBeforeClose() override;

private:
    PickaxePlayerEquip _item;
    // Its callback captures this popup, so it is reset before the window closes.
    engine::Subscription _close;
};

}  // namespace campfire
