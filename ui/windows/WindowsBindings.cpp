#include "ui/windows/WindowsBindings.h"

#include "core/consent/CheckConsentCommand.h"
#include "core/consent/ConsentComponents.h"
#include "core/consent/LegalPagesConfig.h"
#include "core/contexts/GameBindings.h"
#include "core/overlays/OverlayComponents.h"
#include "core/settings/SettingsComponents.h"
#include "ui/alerts/AlertComponents.h"
#include "ui/alerts/AlertsAssetsConfig.h"
#include "ui/alerts/AlertsModel.h"
#include "ui/buttons/ButtonComponents.h"
#include "ui/windows/WindowComponents.h"

namespace campfire {

void BindWindows(GameBindings& b) {
    b.AssetConfig<LegalPagesConfig>();
    b.AssetConfig<AlertsAssetsConfig>();
    b.Model<AlertsModel>();
    b.LoaderStep<CheckConsentCommand>(eLoaderStartStep::CheckConsent);
}

void RegisterWindowsComponents(engine::ComponentRegistry& registry) {
    RegisterOverlayComponents(registry);
    RegisterWindowComponents(registry);
    RegisterButtonComponents(registry);
    RegisterConsentComponents(registry);
    RegisterSettingsComponents(registry);
    RegisterAlertComponents(registry);
}

}  // namespace campfire
