/*
 * Ties the component names used in authored data to the HUD classes, each with a reader that
 * copies the authored fields into a component. The strings are keys of that data, odd spellings
 * included, so changing one here means changing the data with it.
 */
#include "world/hud/WorldHudComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/buttons/UIButtonComponent.h"
#include "base/enums/EnumInfo.h"
#include "ui/hud/DataBinder_Med_IdleCurrency.h"
#include "ui/hud/HUDParticleAnimationItem.h"
#include "world/hud/GameUIManager.h"
#include "world/hud/MoneyHUD.h"
#include "world/hud/ResourceParticleAnimations.h"
#include "world/hud/UICanvasToCamera.h"

namespace campfire {

void RegisterWorldHudComponents(engine::ComponentRegistry& r) {
    r.Register<GameUIManager>("GameUIManager", [](GameUIManager& c, const engine::ComponentFields& f) {
        f.ReadObject("content", c.content);
        f.ReadRef("contentGroup", c.contentGroup);
    });
    r.Register<ResourceParticleAnimations>("ResourceParticleAnimations",
                                           [](ResourceParticleAnimations& c, const engine::ComponentFields& f) {
                                               f.ReadRefs("items", c.items);
                                           });
    r.Register<UICanvasToCamera>("UICanvasToCamera", [](UICanvasToCamera& c, const engine::ComponentFields& f) {
        f.Read("always", c.always);
    });
    r.Register<MoneyHUD>("MoneyHUD", [](MoneyHUD& c, const engine::ComponentFields& f) {
        std::string currency;
        // Read as text and then resolved to the enum. An empty name keeps the member's default,
        // Soft.
        f.Read("_currrencyType", currency);
        // An unknown name leaves the counter without a currency; it says so when it wakes.
        if (!currency.empty()) c._currrencyType = EnumInfo<eStorageItem>::FromName(currency).value_or(eStorageItem::Undefined);
        // May stay null: OnEnable then looks for the binder on the counter's own object.
        f.ReadRef("_moneyInput", c._moneyInput);
        // May stay null too; the counter then shows its amount but takes no taps.
        f.ReadRef("_button", c._button);
    });
}

}  // namespace campfire
