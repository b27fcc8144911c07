/*
 * Connects the HUD to the engine in two steps: BindHud declares the signals the HUD's views ask
 * the injector for, and RegisterHudComponents ties each component name to a function that copies
 * authored fields into a new component's members. The quoted names are keys into the authored
 * data, so renaming a member is free but renaming a key must go together with that data.
 */
#include "ui/hud/HudBindings.h"

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/hud/AHudCounter.h"
#include "ui/hud/DataBinder_Med_FluidNumbers.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "ui/hud/DataBinder_Med_IdleTimer.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "ui/hud/HUDParticleAnimations.h"
#include "ui/hud/SettingsButton.h"
#include "ui/hud/ShowHUDAbovePopupSignal.h"
#include "ui/hud/ShowHUDParticleAnimationSignal.h"
#include "ui/hud/ShowTopHUDSignal.h"
#include "ui/hud/TopHUD.h"
#include "ui/hud/WalletHud.h"

namespace campfire {

void BindHud(GameBindings& b) {
    // The signals need to be bound before the views that use them are injected, since those fetch
    // them with Get.
    b.Signal<ShowHUDParticleAnimationSignal>();
    b.Signal<ShowHUDAbovePopupSignal>();
    b.Signal<ShowTopHUDSignal>();
}

void RegisterHudComponents(engine::ComponentRegistry& r) {
    r.Register<DataBinder_Med_IdleCurrency>("DataBinder_Med_IdleCurrency",
                                            [](DataBinder_Med_IdleCurrency& c, const engine::ComponentFields& f) {
                                                // May stay unset: Awake then takes the label on the
                                                // component's own object.
                                                f.ReadRef("_targetField", c._targetField);
                                                // Seconds for one count; at 0 or less the next
                                                // Update jumps straight to the target.
                                                f.Read("_updateTime", c._updateTime);
                                            });
    r.Register<DataBinder_Med_FluidNumbers>("DataBinder_Med_FluidNumbers",
                                            [](DataBinder_Med_FluidNumbers& c, const engine::ComponentFields& f) {
                                                // The fields of the base class are listed again,
                                                // because this type is registered with a reader of
                                                // its own.
                                                f.ReadRef("_targetField", c._targetField);
                                                f.Read("_updateTime", c._updateTime);
                                            });
    r.Register<DataBinder_Med_IdleTimer>("DataBinder_Med_IdleTimer", [](DataBinder_Med_IdleTimer& c, const engine::ComponentFields& f) {
        f.ReadRef("_targetField", c._targetField);
    });
    r.Register<HUDParticleAnimationItem>("HUDParticleAnimationItem",
                                         [](HUDParticleAnimationItem& c, const engine::ComponentFields& f) {
                                             f.Read("animationType", c.animationType);
                                             // Without a holder the particle system goes on the
                                             // item's own object.
                                             f.ReadRef("particles", c.particles);
                                             f.ReadRef("moneyHUD", c.moneyHUD);
                                             // Without an icon there is no punch, and the
                                             // particles home in on the canvas origin.
                                             f.ReadRef("punchTransform", c.punchTransform);
                                             f.Read("punchValue", c.punchValue);
                                             // Sets both how long a particle flies and how long a
                                             // request waits before its first punch, so one value
                                             // keeps the two together.
                                             f.Read("lifetime", c.lifetime);
                                             f.Read("particleSprite", c.particleSprite);
                                             f.Read("particleSize", c.particleSize);
                                             f.Read("particleColor", c.particleColor);
                                             f.Read("emissionSpeed", c.emissionSpeed);
                                         });
    r.Register<HUDParticleAnimations>("HUDParticleAnimations",
                                      [](HUDParticleAnimations& c, const engine::ComponentFields& f) {
                                          // The order matters: a request goes to the first active
                                          // item of its type, so a later one of the same type
                                          // serves only while the earlier ones are inactive.
                                          f.ReadRefs("items", c.items);
                                      });
    r.Register<SettingsButton>("SettingsButton", [](SettingsButton& c, const engine::ComponentFields& f) {
        // May stay unset: OnEnable then looks for the button on its own object.
        f.ReadRef("button", c.button);
    });
    r.Register<TopHUD>("TopHUD", [](TopHUD& c, const engine::ComponentFields& f) {
        // Without this group, requests to show or hide the bar have no effect.
        f.ReadRef("canvasGroup", c.canvasGroup);
        f.ReadRefs("itemCanvases", c.itemCanvases);
        f.ReadRef("wallet", c.wallet);
        // Active during the expedition, while adTicketsItem is active outside it; the two swap
        // together once the expedition is unlocked.
        f.ReadObject("pickaxeItem", c.pickaxeItem);
        f.ReadObject("adTicketsItem", c.adTicketsItem);
    });
    r.Register<WalletHud>("WalletHud", [](WalletHud& c, const engine::ComponentFields& f) {
        f.ReadObject("panel", c.panel);
        f.ReadObject("panelTransform", c.panelTransform);
        f.ReadRef("button", c.button);
        f.ReadObject("arrowUp", c.arrowUp);
        f.ReadObject("arrowDown", c.arrowDown);
        f.ReadObject("pickaxeItem", c.pickaxeItem);
        // The key is adTicketItem here but adTicketsItem in TopHUD, so the two are not
        // interchangeable in the data.
        f.ReadObject("adTicketItem", c.adTicketItem);
        f.ReadObject("pickaxeAnimations", c.pickaxeAnimations);
        f.ReadObject("adTicketAnimations", c.adTicketAnimations);
    });
}

}  // namespace campfire
