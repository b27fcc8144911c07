/*
 * Gathers the UI folders' setup behind one call: BindUi first passes the game bindings to the
 * windows, HUD, navigation and hiders, then passes the component registry to each folder that
 * defines component types.
 */
#include "ui/UiBindings.h"

#include "ui/components/UiComponentTypes.h"
#include "ui/hiders/HiderComponents.h"
#include "ui/hud/HudBindings.h"
#include "ui/navigation/NavigationComponents.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/windows/WindowsBindings.h"

namespace campfire {

void BindUi(GameBindings& b, engine::ComponentRegistry& r) {
    BindWindows(b);
    BindHud(b);
    BindNavigation(b);
    BindHiders(b);

    RegisterWidgetComponents(r);
    RegisterWindowsComponents(r);
    RegisterHudComponents(r);
    RegisterNavigationComponents(r);
    RegisterHiderComponents(r);
    RegisterUiComponents(r);
}

}  // namespace campfire
