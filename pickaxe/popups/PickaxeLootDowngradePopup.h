/*
 * Declares the warning window and the constants its shading uses. The fade spans three window
 * callbacks: opening raises it, the start of closing lowers it, and the end of closing settles it.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Subscription.h"
#include "pickaxe/popups/PickaxeLootDowngradePopupRequest.h"
#include "ui/windows/AWindowWithArgs.h"

namespace engine {
class ComponentFields;
class Image;
class Label;
}  // namespace engine

namespace campfire {

class UIButtonComponent;

// The loot popup's warning over it, with its own shading that fades in and out.
class PickaxeLootDowngradePopup : public AWindowWithArgs<PickaxeLootDowngradePopupRequest> {
public:
    // Alpha at which the fade in ends; the fade out begins from whatever alpha is current.
    static constexpr float kShadingAlpha = 0.8f;
    // Passed as the duration of both the fade in and the fade out.
    static constexpr float kShadingFade = 0.125f;
    static const std::map<eDowngradeType, std::string>& DESCRIPTIONS();

    static void ReadFields(PickaxeLootDowngradePopup& c, const engine::ComponentFields& f);

    eWindowType WindowType() const override { return eWindowType::Popup; }

    UIButtonComponent* _closeButton = nullptr;
    UIButtonComponent* _okayButton = nullptr;
    engine::Image* _shading = nullptr;
    engine::Label* _description = nullptr;

protected:
    void OnOpened() override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    engine::Subscription _close, _okay;
};

}  // namespace campfire
