/*
 * Shows one of three fixed warning texts and fades a shading image in and out around it. OnOpened
 * picks the text by the request's type and starts the fade in, OnBeforeClose starts the fade out,
 * and OnAfterClose forces the final hidden state. Both buttons do nothing but close the window.
 */
#include "pickaxe/popups/PickaxeLootDowngradePopup.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/windows/ShadingFade.h"

namespace campfire {

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::map<eDowngradeType, std::string>& PickaxeLootDowngradePopup::DESCRIPTIONS() {
    static const std::map<eDowngradeType, std::string> texts = {
        {eDowngradeType::YourItemBetter, "Your existing item seems to be better"},
        {eDowngradeType::LootedItemBetter, "Your looted item seems to be better"},
        {eDowngradeType::YouDontHaveItem, "Seems like you dont have item of this type"},
    };
    return texts;
}

void PickaxeLootDowngradePopup::ReadFields(PickaxeLootDowngradePopup& c, const engine::ComponentFields& f) {
    f.ReadRef("_closeButton", c._closeButton);
    f.ReadRef("_okayButton", c._okayButton);
    f.ReadRef("_shading", c._shading);
    f.ReadRef("_description", c._description);
}

void PickaxeLootDowngradePopup::OnOpened() {
    _close.Reset();
    _okay.Reset();
    if (_closeButton) _close = _closeButton->OnClicked.Subscribe([this] { Close(); });
    if (_okayButton) _okay = _okayButton->OnClicked.Subscribe([this] { Close(); });
    if (_shading) {
        // OnAfterClose leaves the shading inactive, so a reopened window has to switch it on
        // before the fade.
        _shading->Object().SetActive(true);
        ShadingFade::Run(GetRuntime(), *_shading, 0.f, kShadingAlpha, kShadingFade, false, false);
    }
    if (_description && WindowArgs) {
        const auto& texts = DESCRIPTIONS();
        // A type without an entry leaves the label's text as it was.
        if (auto it = texts.find(WindowArgs->DowngradeType); it != texts.end()) _description->text = it->second;
    }
}

void PickaxeLootDowngradePopup::OnBeforeClose() {
    _close.Reset();
    _okay.Reset();
    // Starts from the current alpha: closing while the fade in has reached 0.4 goes from 0.4 to 0
    // with no jump to 0.8.
    if (_shading) ShadingFade::Run(GetRuntime(), *_shading, _shading->color.a, 0.f, kShadingFade, true, false);
}

// A hide quicker than the fade stops it on the closed window: it ends where it was going.
void PickaxeLootDowngradePopup::OnAfterClose() {
    if (!_shading) return;
    ShadingFade::Stop(GetRuntime(), *_shading);
    _shading->color.a = 0.f;
    _shading->Object().SetActive(false);
}

}  // namespace campfire
