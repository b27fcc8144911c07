#include "game/GameSubsystems.h"

#include "core/CoreBindings.h"
#include "core/debug/DebugConsoleBindings.h"
#include "core/input/InputBindings.h"
#include "ui/widgets/WidgetComponents.h"
#include "crafting/CraftingBindings.h"
#include "crafting/facilities/CraftingFacilityComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/WorldComponents.h"
#include "game/GameUIFeatureLinks.h"
#include "game/IslandFeatureLinks.h"
#include "pickaxe/PickaxeBindings.h"
#include "pickaxe/debug/PickaxeDebugComponents.h"
#include "pickaxe/units/PickaxeUnitComponents.h"
#include "world/debugviews/DebugViewComponents.h"
#include "progression/ProgressionBindings.h"
#include "shop/ShopBindings.h"
#include "shop/rewarded/RewardedComponents.h"
#include "survivors/SurvivorsBindings.h"
#include "ui/windows/WindowsBindings.h"
#include "ui/hud/HudBindings.h"
#include "ui/hiders/HiderComponents.h"
#include "ui/navigation/NavigationComponents.h"
#include "world/hud/WorldHudComponents.h"
#include "world/storagewindow/StorageWindowComponents.h"
#include "world/objectivespopup/ObjectivesPopupComponents.h"
#include "ui/components/UiComponentTypes.h"
#include "units/UnitsBindings.h"
#include "world/WorldBindings.h"

namespace campfire {

void RegisterGameSubsystems(GameBindings& bindings, engine::ComponentRegistry& components) {
    BindCore(bindings);
    BindDebugConsole(bindings);
    BindIslandFeatureLinks(bindings);
    BindGameUIFeatureLinks(bindings);
    RegisterCoreComponents(components);
    RegisterInputComponents(components);
    RegisterWidgetComponents(components);
    BindWindows(bindings);
    RegisterWindowsComponents(components);
    BindHud(bindings);
    RegisterHudComponents(components);
    BindNavigation(bindings);
    RegisterNavigationComponents(components);
    BindHiders(bindings);
    RegisterHiderComponents(components);
    RegisterUiComponents(components);
    engine::render::WorldComponents::Register(components);
    engine::physics::PhysicsComponents::Register(components);
    engine::nav::NavComponents::Register(components);
    BindWorld(bindings);
    RegisterWorldComponents(components);
    BindWorldHud(bindings);
    RegisterWorldHudComponents(components);
    RegisterStorageWindowComponents(components);
    BindObjectivesPopup(bindings);
    RegisterObjectivesPopupComponents(components);
    RegisterDebugViewComponents(components);
    BindUnits(bindings);
    RegisterUnitsComponents(components);
    BindSurvivors(bindings);
    RegisterSurvivorsComponents(components);
    BindCrafting(bindings);
    BindCraftingFacilities(bindings);
    RegisterCraftingFacilityComponents(components);
    BindProgression(bindings);
    RegisterProgressionComponents(components);
    BindPickaxe(bindings);
    RegisterPickaxeDebugComponents(components);
    RegisterPickaxeUnitComponents(components);
    BindShop(bindings);

    RegisterRewardedComponents(components);
}

}  // namespace campfire
