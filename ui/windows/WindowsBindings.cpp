/*
 * Joins the window modules to the game in two independent parts. BindWindows declares on the
 * game's bindings what those modules need: a controller, configs, models and a loader step.
 * RegisterWindowsComponents passes one component registry through the modules' own registration
 * functions, so that templates can name their components.
 */
#include "ui/windows/WindowsBindings.h"

#include "core/consent/CheckConsentCommand.h"
#include "core/consent/LegalPagesConfig.h"
#include "core/contexts/GameBindings.h"
#include "core/overlays/OverlayComponents.h"
#include "core/scenes/ISceneLoaderScreen.h"
#include "engine/scene/Component.h"
#include "ui/alerts/AlertComponents.h"
#include "ui/alerts/AlertsAssetsConfig.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/buttons/ButtonComponents.h"
#include "ui/consent/ConsentComponents.h"
#include "ui/loader/SceneLoaderComponents.h"
#include "ui/settings/SettingsComponents.h"
#include "ui/tutorial/TutorialMarkerRegistry.h"
#include "ui/windows/WindowComponents.h"

namespace campfire {

void BindWindows(GameBindings& b) {
    // The loading screen the start-up commands of core report to.
    b.Controller<ISceneLoaderScreen>();
    b.AssetConfig<LegalPagesConfig>();
    b.AssetConfig<AlertsAssetsConfig>();
    b.Model<AlertsModel>();
    // Tutorial markers register here when they are created; the tutorial steps look them up.
    b.Model<TutorialMarkerRegistry>();
    // Ties the command to the CheckConsent step of the loader, so the consent check is part of
    // start-up.
    b.LoaderStep<CheckConsentCommand>(eLoaderStartStep::CheckConsent);
}

// A further window module with template components needs its call here, before templates that use
// them are built.
void RegisterWindowsComponents(engine::ComponentRegistry& registry) {
    RegisterSceneLoaderComponents(registry);
    RegisterOverlayComponents(registry);
    RegisterWindowComponents(registry);
    RegisterButtonComponents(registry);
    RegisterConsentComponents(registry);
    RegisterSettingsComponents(registry);
    RegisterAlertComponents(registry);
}

}  // namespace campfire
