/*
 * Connects the navigation bar to the game's bindings and to the component registry, which fills
 * tabs and bar from named fields. The field names are the contract with the authored data, so a
 * rename has to happen on both sides.
 */
#include "ui/navigation/NavigationComponents.h"

#include <string>

#include "core/contexts/GameBindings.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIButtonComponent.h"
#include "ui/navigation/NavigationBar.h"
#include "ui/navigation/NavigationBarButton.h"
#include "ui/navigation/ShowNavigationBarSignal.h"
#include "ui/navigation/UnlockNavigationBarButtonSignal.h"

namespace campfire {

// NavigationBar::Inject asks for both signals with Get, so they need to be bound before a bar is
// injected.
void BindNavigation(GameBindings& b) {
    b.Signal<ShowNavigationBarSignal>();
    b.Signal<UnlockNavigationBarButtonSignal>();
}

void RegisterNavigationComponents(engine::ComponentRegistry& r) {
    r.Register<NavigationBarButton>("NavigationBarButton", [](NavigationBarButton& c, const engine::ComponentFields& f) {
        std::string type;
        f.Read("itemType", type);  // "type" names the component itself
        // A missing field keeps the default, Storage, without a warning; an unknown name keeps it
        // too but is logged.
        if (!type.empty()) {
            if (auto parsed = EnumInfo<eNavigationBarItemType>::FromName(type)) c.type = *parsed;
            else engine::log::Warning("NAVIGATION :: a tab of unknown kind \"" + type + "\"; it stays a storage tab");
        }
        f.ReadObject("inactiveElements", c.inactiveElements);
        f.ReadRef("button", c.button);
        f.ReadRef("buttonImage", c.buttonImage);
        f.ReadObject("closeIcon", c.closeIcon);
        f.ReadObject("lockIcon", c.lockIcon);
        f.ReadObject("iconTransform", c.iconTransform);
        f.Read("activeButtonSprite", c.activeButtonSprite);
        f.Read("inactiveButtonSprite", c.inactiveButtonSprite);
    });
    r.Register<NavigationBar>("NavigationBar", [](NavigationBar& c, const engine::ComponentFields& f) {
        // The list's order matters when two tabs share a type, since the bar's lookup takes the
        // first.
        f.ReadRefs("buttons", c.buttons);
    });
}

}  // namespace campfire
