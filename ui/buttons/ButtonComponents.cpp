/*
 * Teaches the component registry how to fill the button and tutorial components from authored
 * template fields. Each registration pairs a type name with a function that copies named fields
 * into a component's members. Scene objects go through ReadObject, links to other components
 * through ReadRef, and plain values through Read. The quoted names are the keys for the lookup, so
 * renaming a C++ member does not require changing them, while changing a string breaks templates
 * that use it.
 */
#include "ui/buttons/ButtonComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/buttons/UIBasicButton.h"
#include "ui/buttons/UIButtonActiveVisual.h"
#include "ui/buttons/UIButtonAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/buttons/UIButtonVisuals.h"
#include "ui/buttons/UIButtonVisualsRV.h"
#include "ui/tutorial/TutorialButtonsHandler.h"
#include "ui/tutorial/TutorialMarker.h"
#include "ui/windows/WindowShadingClick.h"

namespace campfire {

// The readers capture nothing, so the registry can keep them after this call returns.
void RegisterButtonComponents(engine::ComponentRegistry& r) {
    // Placed by a template that lets a tutorial point at one of its buttons.
    r.Register<TutorialButtonsHandler>("TutorialButtonsHandler", [](TutorialButtonsHandler& h, const engine::ComponentFields& f) {
        f.ReadRef("_buttonComponent", h._buttonComponent);
        f.ReadRef("_shadingClick", h._shadingClick);
    });
    r.Register<TutorialMarker>("TutorialMarker", [](TutorialMarker& m, const engine::ComponentFields& f) { f.Read("_marker", m._marker); });
    r.Register<UIButtonComponent>("UIButtonComponent", [](UIButtonComponent& b, const engine::ComponentFields& f) {
        // Set directly, without SetInteractivity, so loading raises no OnInteractivityUpdate.
        f.Read("_interactable", b._interactable);
        f.Read("_inputDelayMs", b._inputDelayMs);
        // Awake turns this name into a strategy unless one was already set; an empty name means
        // the single click.
        f.Read("strategyName", b.strategyName);
    });
    r.Register<UIButtonAnimator>("UIButtonAnimator", [](UIButtonAnimator& a, const engine::ComponentFields& f) {
        // May stay unset: Awake then looks for a button on the same object, and _targetTransform
        // likewise falls back to that object.
        f.ReadRef("_buttonComponent", a._buttonComponent);
        f.ReadObject("_targetTransform", a._targetTransform);
        // A factor on the target's own scale, not an absolute size: 0.95 on a scale of 2 presses
        // to 1.9.
        f.Read("_pressScaleMul", a._pressScaleMul);
        // Covers press and release together; each takes half, so 0.15 gives 0.075 s each way.
        f.Read("_pressScaleTime", a._pressScaleTime);
    });
    r.Register<UIButtonActiveVisual>("UIButtonActiveVisual", [](UIButtonActiveVisual& v, const engine::ComponentFields& f) {
        // SetButtonState skips references left null, so a template fills in just the parts it has.
        f.ReadRef("button", v.button);
        f.ReadRef("buttonAnimator", v.buttonAnimator);
        f.ReadRef("buttonImage", v.buttonImage);
        f.ReadRef("buttonText", v.buttonText);
        f.ReadRef("additionalImage", v.additionalImage);
        f.Read("activeButtonSprite", v.activeButtonSprite);
        f.Read("inactiveButtonSprite", v.inactiveButtonSprite);
        // The two colours tint both the text and the additional image; the button image changes
        // its sprite instead.
        f.Read("activeColor", v.activeColor);
        f.Read("inactiveColor", v.inactiveColor);
    });
    r.Register<UIButtonVisualsRV>("UIButtonVisualsRV", [](UIButtonVisualsRV& v, const engine::ComponentFields& f) {
        f.ReadRef("_rvIcon", v._rvIcon);
        f.ReadRef("_ticketIcon", v._ticketIcon);
    });
    r.Register<UIBasicButton>("UIBasicButton", [](UIBasicButton& b, const engine::ComponentFields& f) {
        f.ReadRef("_animations", b._animations);
        // Written without SetInteractivity, so a button authored as not interactable does not
        // switch off its _animations by this read.
        f.Read("interactable", b.interactable);
    });
    r.Register<UIButtonVisuals>("UIButtonVisuals", [](UIButtonVisuals& v, const engine::ComponentFields& f) {
        f.ReadRef("_buttonComponent", v._buttonComponent);
        f.ReadObject("_targetTransform", v._targetTransform);
        f.ReadRef("_targetImage", v._targetImage);
        f.Read("_pressScaleMul", v._pressScaleMul);
        f.Read("_pressScaleTime", v._pressScaleTime);
        f.Read("_showAnimWithDisabledInteract", v._showAnimWithDisabledInteract);
        f.Read("_pressedSprite", v._pressedSprite);
        f.Read("_pressedColor", v._pressedColor);
        f.Read("_disabledSprite", v._disabledSprite);
        f.Read("_disabledColor", v._disabledColor);
        f.ReadRef("_priceGroup", v._priceGroup);
        f.Read("_disabledAlpha", v._disabledAlpha);
        f.ReadRef("_additionalImage", v._additionalImage);
        f.ReadRef("_additionalText", v._additionalText);
        f.Read("_additionalActiveColor", v._additionalActiveColor);
        f.Read("_additionalDisableColor", v._additionalDisableColor);
        // Read as a plain value, unlike _onClickPlayVfx below, which links to a component.
        f.Read("_onClickSpawnVfx", v._onClickSpawnVfx);
        f.ReadRef("_onClickPlayVfx", v._onClickPlayVfx);
    });
}

}  // namespace campfire
